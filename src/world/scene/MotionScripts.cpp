/*
 * Moves objects by code: a flight to a point that ends in destruction, a light turned with the
 * camera, and a follower held below a ceiling. The flight is run by a tween, while the other two
 * set their transform anew in each update.
 */
#include "world/scene/MotionScripts.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow {

COMPONENT(BoostIconAnimation);
COMPONENT(LightRig);
COMPONENT(UIFollowObject);

void BoostIconAnimation::Init(Engine::Vec3 targetPos, float duration, Engine::Curve curve) {
    const auto move = [this, start = Transform().Position(), targetPos](float share) {
        // The start is captured once, so the path stays fixed. Clamping keeps an easing curve that
        // goes beyond 0 or 1 from carrying the object past either end.
        Transform().SetPosition(Engine::Lerp(start, targetPos, Engine::Clamp01(share)));
    };
    // A second call would otherwise leave two tweens moving the same object.
    Engine::Tween::CancelAll(this);
    Engine::Tween::Value(this, 0, 1, duration, move).SetEase(std::move(curve)).OnComplete([this] {
        Object().Destroy();
    });
}

void LightRig::Describe(Engine::Fields<LightRig>& fields) {
    FIELDS(_cameraTransform, _offset);
}

void LightRig::Update(float /*seconds*/) {
    // The main camera is looked up only while the reference is empty.
    if (const Engine::Camera* main = _cameraTransform ? nullptr : Engine::Camera::Main())
        _cameraTransform = main->Object();
    if (!_cameraTransform)
        return;
    const float heading = Engine::ToEuler(_cameraTransform->Transform().Rotation()).y;
    // Only the heading is taken over: a camera heading of 30 with an offset of 90 gives 120,
    // without pitch or roll.
    Transform().SetRotation(Engine::FromEuler({0, heading + _offset, 0}));
}

void UIFollowObject::Describe(Engine::Fields<UIFollowObject>& fields) {
    FIELDS(_target, _topLimit);
}

void UIFollowObject::Update(float /*seconds*/) {
    Engine::Vec3 position = _target->Transform().Position();
    // Only the height is limited. A target at height 12 under a limit of 10 is followed at 10.
    position.y = std::min(position.y, _topLimit->Transform().Position().y);
    Transform().SetPosition(position);
}

} // namespace QuillmereGames::Fernhollow
