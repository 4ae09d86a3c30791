/*
 * Looks up one named entry of the current content's backend/settings.yaml and returns its text.
 */
#include "platform/Settings.h"

#include "engine/scene/Content.h"

namespace QuillmereGames::Fernhollow::Platform {

std::string Setting(std::string_view name) {
    return Engine::Content::Current().Document("backend/settings.yaml").Require(name).Text();
}

} // namespace QuillmereGames::Fernhollow::Platform
