#pragma once

namespace QuillmereGames::Fernhollow::Engine {

class Camera;

/// Draws the 3D world: shadows, models, sky and particles. `Graphics::Counts` tells how much that was.
class SceneRenderer {
public:
    /// Clears the current target of `Graphics` and draws into it what the main camera sees, if there is one.
    static void DrawMainCamera();
    static void Draw(const Camera& camera);
};

} // namespace QuillmereGames::Fernhollow::Engine
