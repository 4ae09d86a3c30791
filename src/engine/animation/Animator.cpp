/*
 * Plays clips as a state machine with one current state. `OnLoaded` binds the clips and checks
 * their events and the states' targets, and `SetTrigger` records requests. `Update` takes at most
 * one transition, sends the exit and enter hooks, advances the playhead and shows the pose.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(Animator);

void Animator::State::Describe(Fields<State>& fields) {
    FIELDS(name, clip, triggers, next, behaviours);
}

void Animator::Describe(Fields<Animator>& fields) {
    FIELDS(_states, _blend);
    ACTIONS(SetTrigger, Rebind);
}

void Animator::OnLoaded() {
    if (_states.empty())
        throw ContentError("the Animator of '" + Object().Path() + "' has no states");

    for (State& state : _states) {
        // An unnamed clip takes its state's name, by which `FindClip` can then find it.
        if (state.clip.name.empty())
            state.clip.name = state.name;
        rig.Bind(state.clip, Object());
        Playhead::CheckEvents(state.clip, Object());
        // The index is dropped: the call is there to fail on an unknown target while loading
        // instead of at the transition.
        for (const auto& [trigger, target] : state.triggers)
            IndexOf(target);
        if (!state.next.IsNull())
            IndexOf(state.next);
    }
}

void Animator::SetTrigger(const std::string& trigger) {
    if (std::ranges::none_of(_states, [&](const State& state) { return state.triggers.contains(trigger); }))
        throw ArgumentError("The Animator of '" + Object().Path() + "' has no trigger '" + trigger + "'.");
    // Stays set until a state that lists it is current and uses it up; setting it twice before
    // then counts once.
    setTriggers.insert(trigger);
}

// Sends no exit hook for the state it leaves. The first state's enter hook follows with the next
// `Update`.
void Animator::Rebind() {
    setTriggers.clear();
    current = 0;
    playhead = {};
    blendLeft = 0;
    entered = false;
    rig.Show(_states[current].clip, 0);
}

// Points into `_states`, so changes through it affect the clip that is played.
AnimationClip* Animator::FindClip(std::string_view name) {
    for (State& state : _states)
        if (state.clip.name == name)
            return &state.clip;
    return nullptr;
}

std::vector<Ref<StateBehaviour>> Animator::Behaviours() const {
    std::vector<Ref<StateBehaviour>> all;
    for (const State& state : _states)
        all.insert(all.end(), state.behaviours.begin(), state.behaviours.end());
    return all;
}

void Animator::Update(float seconds) {
    // No transition is taken until the current state has been entered, so a trigger set early
    // waits for a later update.
    if (const Node target = entered ? TakeTransition() : Node(); !target.IsNull()) {
        const std::size_t left = std::exchange(current, IndexOf(target));
        playhead = {};
        rig.BeginBlend();
        blendLeft = _blend;
        entered = false;
        Notify(left, &StateBehaviour::OnStateExit);
    }
    if (!std::exchange(entered, true))
        Notify(current, &StateBehaviour::OnStateEnter);

    playhead.Advance(_states[current].clip, seconds, Object());
    blendLeft -= seconds;
    // The last argument climbs to 1 as the blend runs out: with a `_blend` of 0.5 and 0.2 left it
    // is 1 - 0.4 = 0.6. The condition also avoids dividing by a `_blend` of 0.
    rig.Show(_states[current].clip, playhead.Time(), blendLeft > 0 ? 1 - blendLeft / _blend : 1);
}

std::size_t Animator::IndexOf(const Node& stateName) const {
    const auto state = std::ranges::find(_states, stateName.Text(), &State::name);
    if (state == _states.end())
        stateName.Fail("there is no state '" + stateName.Text() + "'");
    return state - _states.begin();
}

/// The name of the state to go to, or nothing.
Node Animator::TakeTransition() {
    // Triggers take precedence over the end of the clip. Only the one that matches is erased;
    // others remain set for later states.
    const State& state = _states[current];
    for (const auto& [trigger, target] : state.triggers)
        if (setTriggers.erase(trigger) > 0)
            return target;
    return playhead.HasReachedEnd() ? state.next : Node();
}

// Takes an index because `current` has already moved on when `Update` sends the exit hook.
void Animator::Notify(std::size_t state, void (StateBehaviour::*hook)()) {
    for (const Ref<StateBehaviour>& behaviour : _states[state].behaviours)
        if (behaviour)
            Guarded([&] { (*behaviour.*hook)(); });
}

} // namespace QuillmereGames::Fernhollow::Engine
