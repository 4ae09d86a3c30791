#pragma once

namespace QuillmereGames::Fernhollow::Engine {

/// Draws the 3D world.
class SceneRenderer {
public:
    /// Clears the current target of `Graphics` and draws into it what the main camera sees, if there is one.
    static void DrawMainCamera();
};

} // namespace QuillmereGames::Fernhollow::Engine
