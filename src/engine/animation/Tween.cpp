/*
 * Builds tweens and hands them to the game's `TweenPlayer`, which runs them. Each kind of change
 * is a `begin` function that reads the starting value when the tween is due, and returns the
 * function that shows the change at an eased fraction. A sequence is a tween without a change of
 * its own, to which other tweens are appended as steps. The handle's other methods work on the
 * shared state, so copies of a handle act on the same tween.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"
#include "engine/base/Errors.h"
#include "engine/base/Services.h"

#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace QuillmereGames::Fernhollow::Engine {

using detail::TweenProperty;

/// One of the vectors of a transform.
struct Tween::Channel {
    TweenProperty property;
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);

    static const Channel WORLD, ANCHORED, SCALE;
};

// Both moves count as `Position`, whatever their axes, so `MoveAnchoredX` and `MoveAnchoredY` on
// one object cancel each other, as do a world move and an anchored one.
const Tween::Channel Tween::Channel::WORLD{TweenProperty::Position, &Transform::Position, &Transform::SetPosition};
const Tween::Channel Tween::Channel::ANCHORED{TweenProperty::Position, &Transform::Offset, &Transform::SetOffset};
const Tween::Channel Tween::Channel::SCALE{TweenProperty::Scale, &Transform::LocalScale, &Transform::SetLocalScale};

namespace {

constexpr Vec3 X{1, 0, 0}, Y{0, 1, 0}, XYZ{1, 1, 1};

} // namespace

Tween Tween::Start(TweenTarget target, TweenProperty property, float seconds, std::function<Apply()> begin) {
    auto state = std::make_shared<detail::TweenState>(target, property, seconds, std::move(begin));
    // The player shares the state, which is what keeps a tween going without its handle.
    GameLocal<detail::TweenPlayer>().Add(state);
    return Tween(std::move(state));
}

Tween Tween::Change(TweenTarget target, const Channel& channel, Vec3 axes, Vec3 to, float seconds) {
    // A plain pointer, which is followed only after the state has checked that the tween's owner
    // has not ended.
    Transform* transform = &target.object->Transform();
    return Start(target, channel.property, seconds, [=]() -> Apply {
        const Vec3 from = (transform->*channel.get)();
        return [=](float t) {
            // Read anew each time, so that something else may move the other axes meanwhile.
            // `MoveY` from 2 to 6 sets y to 3 at t = 0.25 and keeps the current x and z.
            const Vec3 untouched = (transform->*channel.get)() * (XYZ - axes);
            (transform->*channel.set)(untouched + (from * (1 - t) + to * t) * axes);
        };
    });
}

Tween Tween::Value(TweenTarget owner, float from, float to, float seconds, std::function<void(float)> update) {
    // With `None` it cancels no other tween when it begins, and none cancels it as a rival.
    return Start(owner, TweenProperty::None, seconds,
                 [=]() -> Apply { return [=](float t) { update(from * (1 - t) + to * t); }; });
}

Tween Tween::Move(TweenTarget target, Vec3 worldPosition, float seconds) {
    return Change(target, Channel::WORLD, XYZ, worldPosition, seconds);
}

Tween Tween::MoveY(TweenTarget target, float worldY, float seconds) {
    return Change(target, Channel::WORLD, Y, Vec3(worldY), seconds);
}

Tween Tween::MoveAnchoredX(TweenTarget target, float x, float seconds) {
    return Change(target, Channel::ANCHORED, X, Vec3(x), seconds);
}

Tween Tween::MoveAnchoredY(TweenTarget target, float y, float seconds) {
    return Change(target, Channel::ANCHORED, Y, Vec3(y), seconds);
}

Tween Tween::Scale(TweenTarget target, Vec3 scale, float seconds) {
    return Change(target, Channel::SCALE, XYZ, scale, seconds);
}

Tween Tween::ScaleX(TweenTarget target, float x, float seconds) {
    return Change(target, Channel::SCALE, X, Vec3(x), seconds);
}

Tween Tween::Rotate(TweenTarget target, Vec3 axis, float degrees, float seconds) {
    Transform* transform = &target.object->Transform();
    return Start(target, TweenProperty::None, seconds, [=]() -> Apply {
        const Quat from = transform->LocalRotation();
        return [=](float t) {
            // Scales the angle rather than blending two rotations, so 720 degrees makes two full
            // turns. The axis may have any length but zero.
            transform->SetLocalRotation(from * glm::angleAxis(glm::radians(degrees * t), glm::normalize(axis)));
        };
    });
}

Tween Tween::Sequence(TweenTarget owner) {
    // It has no duration, so it completes as soon as it has no step left. Steps must be appended
    // before that, as a later one is cancelled.
    return Start(owner, TweenProperty::None, 0, nullptr);
}

Tween Tween::Append(const Tween& step) const {
    if (step.state)
        State().Append(step.state);
    return *this;
}

Tween Tween::AppendWait(float seconds) const {
    // A new step reads the target's owner through a plain pointer, so it is made only while the
    // sequence runs. An empty handle is passed over here rather than refused.
    return IsRunning() ? Append(Start(state->Target(), TweenProperty::None, seconds, nullptr)) : *this;
}

Tween Tween::AppendCall(Callback callback) const {
    // The call is an empty sequence of its own, which completes at its turn.
    return IsRunning() ? Append(Sequence(state->Target()).OnComplete(std::move(callback))) : *this;
}

Tween Tween::SetEase(Curve curve) const {
    // The curve is read at fractions of the duration, so the times of its keys run from 0 to 1 and
    // are not seconds.
    State().curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Replaces an earlier delay. For a step it counts from its turn in the sequence.
    State().delay = seconds;
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    State().completed.AddListener(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(const Mortal* listener, Callback callback) const {
    State().completed.AddListener(listener, std::move(callback));
    return *this;
}

bool Tween::IsRunning() const {
    return state && state->IsRunning();
}

void Tween::Cancel() const {
    if (state)
        state->Cancel();
}

void Tween::CancelAll(TweenTarget target) {
    GameLocal<detail::TweenPlayer>().CancelAll(target.object);
}

detail::TweenState& Tween::State() const {
    // Only setting up needs a tween; `IsRunning` and `Cancel` accept an empty handle.
    if (!state)
        throw InvalidOperationError("An empty tween handle cannot be set up.");
    return *state;
}

} // namespace QuillmereGames::Fernhollow::Engine
