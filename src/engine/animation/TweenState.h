#pragma once

#include "engine/animation/Tween.h"

namespace QuillmereGames::Fernhollow::Engine::detail {

/// What a `Tween` handle points at: a delay, then a timed change or a list of steps, then the callbacks.
class TweenState {
public:
    using Apply = std::function<void(float)>;

    TweenState(TweenTarget target, TweenProperty property, float duration, std::function<Apply()> begin);

    bool IsRunning() const { return !ended && !owner->ended; }
    void Cancel();
    void Append(std::shared_ptr<TweenState> step);
    TweenTarget Target() const { return target; }

    Curve curve;
    float delay = 0;
    Event<> completed;

private:
    friend class TweenPlayer;

    void BeginIfDue(float seconds);

    /// Gives what is left of `seconds` once the tween has completed.
    float Advance(float seconds);
    float AdvanceSteps(float seconds);
    void Complete();

    TweenTarget target;
    std::shared_ptr<Lifetime> owner;
    TweenProperty property;
    float duration;
    std::function<Apply()> begin;
    Apply apply;

    std::vector<std::shared_ptr<TweenState>> steps;
    std::size_t currentStep = 0;
    float elapsed = 0;
    bool isStep = false, begun = false;
    bool ended = false;    ///< In any way.
    bool finished = false; ///< By running its course.
};

/// Advances every tween once per frame, in the order of their creation.
class TweenPlayer {
public:
    TweenPlayer();

    void Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }
    void CancelAll(const SceneObject* object);
    void CancelRivalsOf(const TweenState& tween);

private:
    void Advance(float seconds);

    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace QuillmereGames::Fernhollow::Engine::detail
