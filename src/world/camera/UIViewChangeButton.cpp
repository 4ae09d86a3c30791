#include "world/camera/UIViewChangeButton.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "world/camera/CameraController.h"

namespace QuillmereGames::Fernhollow::CameraControls {

COMPONENT(UIViewChangeButton);

void UIViewChangeButton::Describe(Engine::Fields<UIViewChangeButton>& fields) {
    FIELDS(_zoomOutIcon, _zoomLockedIcon);
}

void UIViewChangeButton::Start() {
    Object().Require<Engine::Button>().OnClick.AddListener(this, &UIViewChangeButton::OnClick);
}

void UIViewChangeButton::OnClick() {
    CameraController& camera = CameraController::Instance();
    if (!camera.IsDefaultView()) {
        camera.ResetToDefault();
        return;
    }
    camera.SetZoomEnabled(!camera.ZoomEnabled());
    if (Engine::Image* image = Object().Require<Engine::Button>().TargetImage())
        image->SetSprite(camera.ZoomEnabled() ? _zoomOutIcon : _zoomLockedIcon);
}

} // namespace QuillmereGames::Fernhollow::CameraControls
