/*
 * Gives one button two meanings, chosen at each click by the controller's view flag. Start must
 * have found the button and registered the listener before a click can arrive.
 */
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
    button = Object().Require<Engine::Button>();
    cameraController = CameraController::Instance();
    button->OnClick.AddListener(this, &UIViewChangeButton::OnClick);
}

void UIViewChangeButton::OnClick() {
    // One destroyed since the start is looked up afresh, as every manager is.
    if (!cameraController)
        cameraController = CameraController::Instance();
    // The automatic return leaves this flag false, so the first click after it asks for the
    // default view again and the next one toggles the lock.
    if (!cameraController->IsDefaultView()) {
        cameraController->ResetToDefault();
        return;
    }
    cameraController->SetZoomEnabled(!cameraController->ZoomEnabled());
    // Read after the toggle, so the icon shows the new state.
    if (Engine::Image* image = button->TargetImage())
        image->SetSprite(cameraController->ZoomEnabled() ? _zoomOutIcon : _zoomLockedIcon);
}

} // namespace QuillmereGames::Fernhollow::CameraControls
