#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Animator;
}

namespace QuillmereGames::Fernhollow::MiniGame {

/// Turns the three phases of an item's little performance into the triggers of its object's animator, and tells when
/// the final state is left.
class MiniGameAnimator : public Engine::Component {
public:
    static void Describe(Engine::Fields<MiniGameAnimator>& fields);

    void StartMiniGame();
    void StartTapping();
    void FinishMiniGame();

    /// Puts the animator back in its first state at once.
    void StopMiniGame();

    void FinalAnimationFinished() { OnFinalAnimationFinished.Invoke(); }

    Engine::Event<> OnFinalAnimationFinished;

private:
    void Start() override;

    Engine::Animator& AnimalAnimator() const;

    std::string _startTriggerName;
    std::string _tappingTriggerName;
    std::string _finishTriggerName;
    std::string _finalStateListenerName; ///< Blank for none.
};

} // namespace QuillmereGames::Fernhollow::MiniGame
