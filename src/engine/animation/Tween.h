#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

namespace detail {
class TweenState;

/// What a tween changes. Two tweens never run on the same property of one object, unless it is `None`.
enum class TweenProperty { None, Position, Scale, Alpha };
} // namespace detail

/// What a tween belongs to: a scene object or a component, given by reference, pointer or `Ref`.
class TweenTarget {
public:
    TweenTarget(SceneObject& object) : object(&object), owner(&object) {}
    TweenTarget(const Component& component) : object(&component.Object()), owner(&component) {}

    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(*target) {}

    template <class T>
    TweenTarget(T* target) : TweenTarget(*Ref<T>(target)) {}

    SceneObject* object;
    const Mortal* owner;
};

/// A handle to a change over game time. The functions that make one also start it, and the handle may be dropped:
///
///     Tween::Scale(_icon, 1.1f, 0.2f).SetEase(Ease::Shake).OnComplete(this, [this] { Settle(); });
///     Tween::Sequence(this).Append(Tween::Alpha(_label, 0, 0.2f)).AppendWait(1).AppendCall([this] { Next(); });
///
/// A tween reads its starting value when it begins, after its delay or at its turn in a sequence. It then cancels any
/// other that is moving, scaling or fading the same object, so a fade-out never fights the fade-in before it. It goes
/// on while its target is inactive, and ends silently when that is destroyed.
class Tween {
public:
    using Callback = std::function<void()>;

    /// An empty handle, which is not running.
    Tween() = default;

    static Tween Value(TweenTarget owner, float from, float to, float seconds, std::function<void(float)> update);

    static Tween Move(TweenTarget target, Vec3 worldPosition, float seconds);
    static Tween MoveY(TweenTarget target, float worldY, float seconds);

    /// These move an interface rectangle's anchored position.
    static Tween MoveAnchoredX(TweenTarget target, float x, float seconds);
    static Tween MoveAnchoredY(TweenTarget target, float y, float seconds);

    static Tween Scale(TweenTarget target, Vec3 scale, float seconds);
    static Tween Scale(TweenTarget target, float scale, float seconds) { return Scale(target, Vec3(scale), seconds); }
    static Tween ScaleX(TweenTarget target, float x, float seconds);

    /// Turns the object about one of its own axes, by any number of degrees from where it stands.
    static Tween Rotate(TweenTarget target, Vec3 axis, float degrees, float seconds);

    /// Fades any component that has `Alpha()` and `SetAlpha()`.
    template <std::derived_from<Component> T>
    static Tween Alpha(T& target, float alpha, float seconds) {
        return Start(target, detail::TweenProperty::Alpha, seconds, [&target, alpha]() -> Apply {
            return [&target, from = target.Alpha(), alpha](float t) { target.SetAlpha(from * (1 - t) + alpha * t); };
        });
    }

    template <class T>
    static Tween Alpha(const Ref<T>& target, float alpha, float seconds) {
        return Alpha(*target, alpha, seconds);
    }

    /// Runs what is appended to it, one after the other. Cancelling a step cancels the sequence.
    static Tween Sequence(TweenTarget owner);
    Tween Append(const Tween& step) const;
    Tween AppendWait(float seconds) const;
    Tween AppendCall(Callback callback) const;

    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;

    /// The callback is skipped if the tween is cancelled.
    Tween OnComplete(Callback callback) const;
    /// The same for a callback that uses a `listener` which the tween's target may outlive.
    Tween OnComplete(const Mortal* listener, Callback callback) const;

    /// True from its creation until it completes or is cancelled.
    bool IsRunning() const;

    /// Both leave the value where it is. `CancelAll` reaches the tweens of an object and of its components.
    void Cancel() const;
    static void CancelAll(TweenTarget target);

private:
    /// Shows the change at an eased fraction of its way.
    using Apply = std::function<void(float)>;

    explicit Tween(std::shared_ptr<detail::TweenState> state) : state(std::move(state)) {}

    static Tween Start(TweenTarget target, detail::TweenProperty property, float seconds, std::function<Apply()> begin);

    struct Channel;
    static Tween Change(TweenTarget target, const Channel& channel, Vec3 axes, Vec3 to, float seconds);

    detail::TweenState& State() const;

    std::shared_ptr<detail::TweenState> state;
};

} // namespace QuillmereGames::Fernhollow::Engine
