#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::DevTools {

/// Starts a test scene: it completes the design, loads the save and hands out crystals to try things with. Nothing else
/// of the game's start-up runs. A save belongs to a user, so something else in the scene has to start the
/// authentication.
class DebugRemoteSave : public Engine::Component {
public:
    static constexpr int STARTING_CRYSTALS = 500;

private:
    void Awake() override { Run().Forget(); }
    Engine::Task<> Run();
};

} // namespace QuillmereGames::Fernhollow::DevTools
