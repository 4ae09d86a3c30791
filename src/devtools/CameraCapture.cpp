/*
 * Takes a screenshot in two steps: a request sets a flag, and the next update clears it, renders
 * the camera into its target texture and writes the pixels to a PNG.
 */
#include "devtools/CameraCapture.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::DevTools {

COMPONENT(CameraCapture);

void CameraCapture::Describe(Engine::Fields<CameraCapture>& fields) {
    FIELDS(_fileCounter, _camera, _capture);
    ACTIONS(RequestShot);
}

void CameraCapture::Update(float) {
    // Clears the flag before the shot, so a shot that throws is not tried again at each update.
    // Several requests between two updates give one picture.
    if (std::exchange(_capture, false))
        TakeShot();
}

void CameraCapture::TakeShot() {
    if (!_camera)
        _camera = Engine::Camera::Main();
    if (!_camera || !_camera->TargetTexture())
        throw Engine::InvalidOperationError("A screenshot needs a camera with a target texture.");
    _camera->Render();
    const Engine::Bitmap picture = _camera->TargetTexture()->Read();

    const auto folder = Engine::Application::Current().Settings().dataFolder / "Screenshots";
    std::filesystem::create_directories(folder);
    const auto file = NextFreeFile(folder);
    picture.SavePng(file);
    Engine::Log::Info("Screenshot saved as " + file.string());
}

// Skips numbers already taken, so earlier pictures are kept. With 0.png and 1.png present and the
// counter at 0, it returns 2.png and leaves the counter at 3.
std::filesystem::path CameraCapture::NextFreeFile(const std::filesystem::path& folder) {
    while (true) {
        auto file = folder / (std::to_string(_fileCounter++) + ".png");
        if (!std::filesystem::exists(file))
            return file;
    }
}

} // namespace QuillmereGames::Fernhollow::DevTools
