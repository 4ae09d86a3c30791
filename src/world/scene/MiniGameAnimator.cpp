/*
 * Passes calls for the phases of a performance to the animator as authored trigger names. On start
 * it also hooks itself to one named state listener, whose exit event it passes on as its own
 * finishing event.
 */
#include "world/scene/MiniGameAnimator.h"

#include "engine/scene/Fields.h"
#include "world/scene/AnimatorStateListener.h"

namespace QuillmereGames::Fernhollow::MiniGame {

COMPONENT(MiniGameAnimator);

void MiniGameAnimator::Describe(Engine::Fields<MiniGameAnimator>& fields) {
    FIELDS(OnFinalAnimationFinished, _startTriggerName, _tappingTriggerName, _finishTriggerName,
           _finalStateListenerName);
    ACTIONS(StartMiniGame, StartTapping, FinishMiniGame, StopMiniGame, FinalAnimationFinished);
}

void MiniGameAnimator::Start() {
    // A name that is empty or only white space means that no final state is reported.
    if (_finalStateListenerName.find_first_not_of(" \t\r\n") == std::string::npos)
        return;

    for (const auto& behaviour : AnimalAnimator().Behaviours()) {
        // The animator's behaviours may be of other types, for which the cast gives null.
        auto* listener = dynamic_cast<Animations::AnimatorStateListener*>(behaviour.Get());
        if (listener && listener->ListenerName() == _finalStateListenerName) {
            listener->OnStateExitTriggered.AddListener(this, &MiniGameAnimator::FinalAnimationFinished);
            // Only the first listener of that name is bound, so the finishing event is not raised
            // by a second one.
            return;
        }
    }
    // A name that matches nothing fails here, rather than leaving those who wait for the event
    // without it.
    throw Engine::InvalidOperationError("The Animator of '" + Object().Path() + "' has no state listener '" +
                                        _finalStateListenerName + "'.");
}

void MiniGameAnimator::StartMiniGame() {
    AnimalAnimator().SetTrigger(_startTriggerName);
}

void MiniGameAnimator::StartTapping() {
    AnimalAnimator().SetTrigger(_tappingTriggerName);
}

void MiniGameAnimator::FinishMiniGame() {
    AnimalAnimator().SetTrigger(_finishTriggerName);
}

void MiniGameAnimator::StopMiniGame() {
    AnimalAnimator().Rebind();
}

Engine::Animator& MiniGameAnimator::AnimalAnimator() const {
    return Object().Require<Engine::Animator>();
}

} // namespace QuillmereGames::Fernhollow::MiniGame
