#pragma once

#include "engine/animation/Animator.h"

namespace QuillmereGames::Fernhollow::Animations {

/// Raises an event when an animator enters or leaves a state that lists it among its behaviours.
class AnimatorStateListener : public Engine::StateBehaviour {
public:
    static void Describe(Engine::Fields<AnimatorStateListener>& fields);

    const std::string& ListenerName() const { return _listenerName; }

    Engine::Event<> OnStateEnterTriggered;
    Engine::Event<> OnStateExitTriggered;

private:
    void OnStateEnter() override { OnStateEnterTriggered.Invoke(); }
    void OnStateExit() override { OnStateExitTriggered.Invoke(); }

    std::string _listenerName;
};

} // namespace QuillmereGames::Fernhollow::Animations
