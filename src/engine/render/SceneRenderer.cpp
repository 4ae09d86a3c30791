#include "engine/render/SceneRenderer.h"

#include "engine/render/Graphics.h"

namespace QuillmereGames::Fernhollow::Engine {

void SceneRenderer::DrawMainCamera() {
    Graphics::Current().Clear({0, 0, 0, 1});
}

} // namespace QuillmereGames::Fernhollow::Engine
