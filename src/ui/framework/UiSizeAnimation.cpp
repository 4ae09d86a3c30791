/*
 * Scales its object each frame by a sine wave around the scale it had at `Start`.
 */
#include "ui/framework/UiSizeAnimation.h"

#include "engine/async/Time.h"
#include "engine/scene/Fields.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace QuillmereGames::Fernhollow::UI::Animations {

namespace {
constexpr float NEAR_REST = 0.01f;
}

COMPONENT(UiSizeAnimation);

void UiSizeAnimation::Describe(Engine::Fields<UiSizeAnimation>& fields) {
    FIELDS(_enabled, _scale, _speed);
    ACTIONS(SetEnabled);
}

void UiSizeAnimation::Update(float) {
    // Restarting the clock on the switch from off to on makes the sine begin at 0, so the swing
    // sets out from the resting scale.
    if (_enabled && !previousEnabled)
        startTime = Engine::Time::Now();
    previousEnabled = _enabled;

    // Stopping only near rest avoids a visible jump. The scale is then left where it is, up to
    // 0.01 away from the original.
    if (!_enabled && glm::distance(Transform().LocalScale(), original) <= NEAR_REST)
        return;
    const auto swing = static_cast<float>(std::sin((Engine::Time::Now() - startTime) * _speed));
    // A `_scale` of 0.5 swings the size between half and one and a half times the original.
    Transform().SetLocalScale(original * (1 + swing * _scale));
}

} // namespace QuillmereGames::Fernhollow::UI::Animations
