#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow {

/// The tap challenge: now and then a window dares the player to tap quickly. It starts no cycle by itself; the first
/// begins when a window that the scene shows from the start is skipped or played.
class UIClickerMiniGame : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIClickerMiniGame>& fields);

    /// The reward's factor while it lasts, else 1. The economy does not read it.
    int ProductionIncrease() const;
    /// Of the last success; it is not saved.
    std::optional<Engine::DateTime> ChallengePassedTime() const { return challengePassedTime; }

private:
    void Start() override;
    void OnChallengePressed();
    void OnSkipPressed();
    void StartWaitCycle();
    Engine::Routine WaitCycle();
    Engine::Routine CountDownOffer();
    Engine::Routine TimeChallenge();
    void OpenWindow();
    void ShowResult();

    int challengeRewardBoost = 3;
    int boostDuration = 2; ///< Minutes; the other times are seconds.
    int challengeTime = 5;
    int challengeClicks = 30;
    int challengeSkipTime = 10;
    float challengeDelay = 300;
    Engine::Ref<Engine::SceneObject> challengeWindow;
    Engine::Ref<Engine::Label> clicksCounter, timerText, skipButtonText;
    Engine::Ref<Engine::Button> challengeButton, skipButton;

    std::optional<Engine::DateTime> challengePassedTime;
    Engine::RoutineHandle waitCycle;
    int clicks = 0;
    bool challengeStarted = false;
};

} // namespace QuillmereGames::Fernhollow
