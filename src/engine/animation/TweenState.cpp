/*
 * Runs the tweens, once per frame, in two passes: first those that are due begin and cancel their
 * rivals, then all advance. The player's list also holds the steps of sequences, but it leaves
 * them to their sequence, which advances them one by one and passes on the time that each leaves
 * over. Whatever has ended is dropped after both passes.
 */
#include "engine/animation/TweenState.h"

#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"

namespace QuillmereGames::Fernhollow::Engine::detail {

namespace {

/// Frame times that add up to a duration may fall short of it by their rounding.
constexpr float TIME_TOLERANCE = 1e-5f;

} // namespace

// Holds on to the owner's `Lifetime`, so that `IsRunning` can still ask about an owner that is
// gone.
TweenState::TweenState(TweenTarget target, TweenProperty property, float duration, std::function<Apply()> begin)
    : target(target),
      owner(target.owner->Life()),
      property(property),
      duration(duration > 0 ? duration : 0),
      begin(std::move(begin)) {}

void TweenState::Cancel() {
    ended = true;
    for (const auto& step : steps)
        step->Cancel();
}

void TweenState::Append(std::shared_ptr<TweenState> step) {
    // `Start` has already given the step to the player, which would otherwise advance it as well.
    step->isStep = true;
    if (!IsRunning())
        step->Cancel();
    steps.push_back(std::move(step));
}

void TweenState::BeginIfDue(float seconds) {
    // Leaves `elapsed` alone, so the player's first pass and `Advance` can both call this with the
    // same frame time.
    if (begun || !IsRunning() || elapsed + seconds < delay)
        return;
    // Must come before `begun` is set, since rivals are sought among the tweens that have begun
    // and this one would find itself.
    if (property != TweenProperty::None)
        GameLocal<TweenPlayer>().CancelRivalsOf(*this);
    begun = true;
    if (begin)
        apply = begin();
}

float TweenState::Advance(float seconds) {
    BeginIfDue(seconds);
    elapsed += seconds;
    if (!begun || !IsRunning())
        return 0;

    const float played = elapsed - delay;
    const bool isOver = played >= duration - TIME_TOLERANCE;
    // A duration of 0 is over at once, so it is never divided by.
    if (apply)
        apply(curve.Evaluate(isOver ? 1 : played / duration));
    if (!isOver)
        return 0;

    // At most this frame's time: a sequence has no duration, so after 2 seconds `played -
    // duration` is 2, though only the last frame is new to its steps.
    const float left = AdvanceSteps(std::max(0.0f, std::min(seconds, played - duration)));
    if (IsRunning() && currentStep == steps.size())
        Complete();
    return left;
}

float TweenState::AdvanceSteps(float seconds) {
    for (; IsRunning() && currentStep < steps.size(); ++currentStep) {
        TweenState& step = *steps[currentStep];
        // With two waits of 0.1 and a frame of 0.15, the first leaves 0.05 for the second.
        seconds = step.Advance(seconds);
        if (step.IsRunning())
            break;
        // The step was cancelled or lost its owner, so the steps after it must not run.
        if (!step.finished)
            Cancel();
    }
    return seconds;
}

void TweenState::Complete() {
    // Set before the callbacks, which therefore see the tween as no longer running.
    ended = finished = true;
    Guarded([this] { completed.Invoke(); });
}

TweenPlayer::TweenPlayer() {
    Application::Current().AddFrameStep(FramePhase::Animation, [this] { Advance(Time::Delta()); });
}

void TweenPlayer::CancelAll(const SceneObject* object) {
    for (const auto& tween : tweens)
        if (tween->target.object == object)
            tween->Cancel();
}

void TweenPlayer::CancelRivalsOf(const TweenState& tween) {
    // A tween still in its delay is spared, and cancels this one in turn if it begins while this
    // one runs.
    for (const auto& other : tweens)
        if (other->begun && other->target.object == tween.target.object && other->property == tween.property)
            other->Cancel();
}

void TweenPlayer::Advance(float seconds) {
    // Tweens that a callback starts wait for the next frame.
    const std::size_t count = tweens.size();
    const auto forEach = [&](const auto& action) {
        // Goes by index because an action may add tweens, which can move the list's storage but
        // not the states.
        for (std::size_t i = 0; i < count; ++i) {
            TweenState& tween = *tweens[i];
            try {
                if (!tween.isStep)
                    action(tween);
            } catch (...) {
                // One that throws ends alone, and the rest still get their turn.
                tween.Cancel();
                Log::Exception(std::current_exception());
            }
        }
    };

    // New tweens take over first, so that one they replace cannot still complete in this frame.
    forEach([&](TweenState& tween) { tween.BeginIfDue(seconds); });
    forEach([&](TweenState& tween) { tween.Advance(seconds); });

    // A tween whose owner has ended is not yet marked `ended`. Cancelling it marks its steps too,
    // so that they leave the list with it.
    for (const auto& tween : tweens)
        if (!tween->IsRunning())
            tween->Cancel();
    std::erase_if(tweens, [](const auto& tween) { return tween->ended; });
}

} // namespace QuillmereGames::Fernhollow::Engine::detail
