/*
 * Runs a timed tapping challenge as a set of routines. `WaitCycle` sleeps, opens the window and
 * counts down the offer; a tap stops it and starts `TimeChallenge`, which shows the result and
 * begins a new wait cycle. `challengeStarted` decides whether a tap starts a challenge or counts
 * towards it.
 */
#include "ui/legacy/UIClickerMiniGame.h"

#include "engine/async/Waits.h"
#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow {

using Engine::Delay;
using Engine::Routine;

namespace {
// Also serves as state: `OnSkipPressed` compares the button's text with it to tell an open offer
// from a finished challenge.
constexpr std::string_view SKIP = "SKIP";
}

COMPONENT(UIClickerMiniGame);

void UIClickerMiniGame::Describe(Engine::Fields<UIClickerMiniGame>& fields) {
    FIELDS(challengeRewardBoost, boostDuration, challengeTime, challengeClicks, challengeSkipTime, challengeDelay,
           challengeWindow, clicksCounter, timerText, skipButtonText, challengeButton, skipButton);
}

int UIClickerMiniGame::ProductionIncrease() const {
    // With a `boostDuration` of 2, the boost holds for anything under two minutes after the
    // success and is gone at exactly two.
    const bool lasts = challengePassedTime &&
                       Engine::Clock::UtcNow() - *challengePassedTime < Engine::TimeSpan::FromMinutes(boostDuration);
    return lasts ? challengeRewardBoost : 1;
}

void UIClickerMiniGame::Start() {
    challengeButton->OnClick.AddListener(this, &UIClickerMiniGame::OnChallengePressed);
    skipButton->OnClick.AddListener(this, &UIClickerMiniGame::OnSkipPressed);
}

void UIClickerMiniGame::OnChallengePressed() {
    if (challengeStarted) {
        // The first tap starts the challenge and is not counted, so a goal of 30 takes 31 taps in
        // all. Skipping stays possible until the first counted tap.
        skipButton->Object().SetActive(false);
        ++clicks;
    } else {
        challengeStarted = true;
        // Left running, the offer's countdown would overwrite the timer text and close the window
        // in mid-challenge.
        waitCycle.Stop();
        StartRoutine(TimeChallenge());
    }
    clicksCounter->SetText(fmt::format("Taps: {}", clicks));
}

void UIClickerMiniGame::OnSkipPressed() {
    challengeWindow->SetActive(false);
    // After a result the button reads "CLOSE" and the next wait is already running, so hiding the
    // window is enough.
    if (skipButtonText->Text() != SKIP)
        return;
    // Ends the wait cycle or a challenge just begun, so that a single cycle remains after the
    // restart.
    StopAllRoutines();
    challengeStarted = false;
    StartWaitCycle();
}

void UIClickerMiniGame::StartWaitCycle() {
    waitCycle = StartRoutine(WaitCycle());
}

Routine UIClickerMiniGame::WaitCycle() {
    while (true) {
        // An ignored offer comes round again after delay plus countdown: 300 + 10 seconds with the
        // defaults.
        co_await Delay(challengeDelay);
        OpenWindow();
        co_await CountDownOffer();
        challengeWindow->SetActive(false);
    }
}

void UIClickerMiniGame::OpenWindow() {
    clicks = 0;
    clicksCounter->SetText(
        fmt::format("x{} BOOST - tap {} times in {} seconds", challengeRewardBoost, challengeClicks, challengeTime));
    timerText->SetText("");
    skipButtonText->SetText(SKIP);
    challengeWindow->SetActive(true);
    challengeButton->Object().SetActive(true);
    skipButton->Object().SetActive(true);
}

Routine UIClickerMiniGame::CountDownOffer() {
    for (int left = challengeSkipTime; left > 0; --left) {
        timerText->SetText(fmt::format("You will miss the challenge in: {} sec.", left));
        co_await Delay(1);
    }
}

Routine UIClickerMiniGame::TimeChallenge() {
    // Zero is shown too: a `challengeTime` of 5 counts 5, 4, 3, 2, 1, 0, with a one-second wait
    // after each.
    for (int left = challengeTime; left >= 0; --left) {
        timerText->SetText(fmt::format("Time left: {}", left));
        co_await Delay(1);
    }
    challengeStarted = false;
    ShowResult();
    StartWaitCycle();
}

void UIClickerMiniGame::ShowResult() {
    // Reaching the goal exactly is a success: with a goal of 30, 29 fails and 30 passes.
    if (clicks < challengeClicks) {
        clicksCounter->SetText("Too slow!");
    } else {
        // Another success restarts the boost's time; it does not add to it.
        challengePassedTime = Engine::Clock::UtcNow();
        clicksCounter->SetText(fmt::format("Success! Production x{} for {} min.", challengeRewardBoost, boostDuration));
    }
    // The cast drops part minutes: 300 seconds give 5, 90 give 1.
    timerText->SetText(fmt::format("Next challenge in {} min.", static_cast<int>(challengeDelay / 60)));
    skipButtonText->SetText("CLOSE");
    // `challengeStarted` is already false, so a late tap would otherwise start a new challenge.
    challengeButton->Object().SetActive(false);
    skipButton->Object().SetActive(true);
}

} // namespace QuillmereGames::Fernhollow
