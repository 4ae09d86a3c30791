/*
 * Keeps the star count in memory, writes it out on every `SetStars` and reloads it from `Update`
 * when the save text asks for it.
 */
#include "liveops/seasonpass/StarsManager.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "foundations/JsonForms.h"

namespace QuillmereGames::Fernhollow::SeasonPass {

COMPONENT(StarsManager);

StarsManager* StarsManager::Instance() {
    return Engine::Scene::FindCached<StarsManager>();
}

void StarsManager::SetStars(int count) {
    stars = count;
    saveText.Store(std::to_string(stars));
}

void StarsManager::Update(float /*seconds*/) {
    if (!saveText.NeedsLoading())
        return;
    // Clearing first keeps the previous user's count from staying when the load brings no text.
    stars = 0;
    saveText.Load([this](const std::string& text) { stars = FromJson<int>(JsonText::Parse(text)); });
}

} // namespace QuillmereGames::Fernhollow::SeasonPass
