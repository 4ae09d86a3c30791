#pragma once

#include "engine/base/Services.h"
#include "engine/scene/Event.h"

namespace QuillmereGames::Fernhollow::Runtime {

/// Announcements about saving, for systems that keep state outside the save.
class SaveEvents {
public:
    /// Raised when a season changes.
    static Engine::Event<>& ForceSave() { return Engine::GameLocal<SaveEvents>().forceSave; }

private:
    Engine::Event<> forceSave;
};

} // namespace QuillmereGames::Fernhollow::Runtime
