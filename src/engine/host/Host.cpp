#include "engine/host/Host.h"

#include "engine/base/Log.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"

namespace QuillmereGames::Fernhollow::Engine {

void Host::OpenLink(const std::string& link) {
    // The desktop's opener would as readily open a file or start a program.
    if (link.starts_with("https://") || link.starts_with("http://") || link.starts_with("mailto:"))
        Open(link);
    else
        Log::Error("Not a web or mail link: " + link);
}

void Host::DrawFrame() {
    SceneRenderer::DrawMainCamera();
    auto& list = GameLocal<DrawList>();
    Canvas::PaintAll(list);
    CanvasRenderer::Current().Draw(list);
}

} // namespace QuillmereGames::Fernhollow::Engine
