/*
 * Shakes the object's scale, starting each run from the scale stored in Start.
 */
#include "ui/framework/AnimatedButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace QuillmereGames::Fernhollow::CameraControls {

COMPONENT(AnimatedButton);

void AnimatedButton::Describe(Engine::Fields<AnimatedButton>& fields) {
    FIELDS(_animFactor, _animSpeed);
    ACTIONS(AnimateButton);
}

void AnimatedButton::Start() {
    defaultScale = Transform().LocalScale();
    Object().Require<Engine::Button>().OnClick.AddListener(this, &AnimatedButton::OnButtonClick);
}

void AnimatedButton::AnimateButton() {
    pressAnimation.Cancel();
    // A cancelled shake can stop at any size. Without this reset, quick clicks would each start
    // from the distorted scale the last one left.
    Transform().SetLocalScale(defaultScale);
    pressAnimation = Engine::Tween::Scale(this, _animFactor, _animSpeed).SetEase(Engine::Ease::Shake);
}

} // namespace QuillmereGames::Fernhollow::CameraControls
