#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace QuillmereGames::Fernhollow::Engine {
class Camera;
}

namespace QuillmereGames::Fernhollow::DevTools {

/// Saves what a camera sees as a numbered PNG in the data folder's `Screenshots`. The camera needs a target texture,
/// whose size the picture has.
class CameraCapture : public Engine::Component {
public:
    static void Describe(Engine::Fields<CameraCapture>& fields);

    /// The shot is taken at the next update.
    void RequestShot() { _capture = true; }

    int FileCounter() const { return _fileCounter; }

private:
    void Update(float) override;

    void TakeShot();
    std::filesystem::path NextFreeFile(const std::filesystem::path& folder);

    int _fileCounter = 0;
    Engine::Ref<Engine::Camera> _camera; ///< The main camera when it is left out.
    bool _capture = false;
};

} // namespace QuillmereGames::Fernhollow::DevTools
