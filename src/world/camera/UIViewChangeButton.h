#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Sprite;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::CameraControls {

class CameraController;

/// The view button: it brings the camera back from an item or, at the default view, locks and unlocks focusing.
class UIViewChangeButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIViewChangeButton>& fields);

private:
    void Start() override;
    void OnClick();

    std::shared_ptr<Engine::Sprite> _zoomOutIcon;
    std::shared_ptr<Engine::Sprite> _zoomLockedIcon;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<CameraController> cameraController;
};

} // namespace QuillmereGames::Fernhollow::CameraControls
