/*
 * Plays the older windows in the workshop: the store, time warps, offline upgrades and earnings,
 * the prompt for notifications and the tap challenge. The tests click as a player would and
 * compare balances with exact figures, which is why those about cash first stop production. Ads
 * are either watched or made to fail, and waits are passed with `Run` or `Away`.
 */
#include "devtools/WorkshopTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "liveops/notifications/NotificationManager.h"
#include "model/economy/ProductionController.h"
#include "model/economy/Upgrade.h"
#include "ui/legacy/OfflineUpgradeRows.h"
#include "ui/legacy/TimeWarpWindows.h"
#include "ui/legacy/UIClickerMiniGame.h"
#include "ui/legacy/UIOfflineEarnings.h"
#include "ui/legacy/UIWatchAdButton.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

class OlderWindows : public WorkshopTest {
protected:
    /// Without the production tick, the balance changes only by what a test does.
    void EnterWithoutIncome() {
        Enter();
        Production::ProductionController::Instance().SetEnabled(false);
        Cash().SetBalance(0);
    }

    void PlayChallenge(int countedTaps) {
        // Presses once more than is counted, because the first tap only starts the challenge: 29
        // counted taps take 30 presses.
        for (int tap = 0; tap <= countedTaps; ++tap)
            game.Press("Challenge/Tap");
        // Long enough for the time of the challenge to run out.
        game.Run(6.1);
    }
};

TEST_F(OlderWindows, TheStoreSellsCashForExactlyItsCostAndReopensAtTheTop) {
    EnterWithoutIncome();
    Crystals().SetCrystals(20);
    Click("Open Store");
    auto& list = game.Find<Engine::ScrollView>("Shop/Window/Shelves");
    // Makes the list too short for its content, so that it can scroll at all.
    list.Object().Require<Engine::RectTransform>().SetSize({470, 300});
    // The sack costs more than the 20 crystals at hand.
    EXPECT_EQ(game.Node("Sack/Buy").interactable, false);

    // Two purses use up the 20 crystals exactly and give 50,000 together, so one is 25,000 for 10.
    Click("Purse/Buy");
    Click("Purse/Buy");
    EXPECT_EQ(Crystals().Balance(), 0);
    EXPECT_EQ(Cash().Balance(), BigNumber(50'000));

    // The list must have left the top before the window closes, or the position after reopening
    // would prove nothing.
    ASSERT_LT(list.VerticalNormalizedPosition(), 1);
    Click("Shop/Window/Close");
    Click("Open Store");
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
}

TEST_F(OlderWindows, ABoughtTimeWarpPaysWhatItShowedAndTooFewCrystalsOpenTheStore) {
    EnterWithoutIncome();
    // One crystal short of two warps: the first costs 30 and leaves 29, so the second click opens
    // the store and changes neither balance.
    Crystals().SetCrystals(59);
    EXPECT_EQ(game.Text("Time Warp/Figures/Gain"), "900K");
    game.TakeEvents();
    Click("Time Warp/Buy");
    EXPECT_THAT(game.TakeEvents().dump(), ::testing::HasSubstr("buy_timewarp_3600s"));
    EXPECT_TRUE(game.ShowsText("You used 3600 second timewarp and got"));
    Click("Warp Result/Window/Go");

    Click("Time Warp/Buy");
    EXPECT_TRUE(game.IsShown("Shop"));
    EXPECT_EQ(Crystals().Balance(), 29);
    EXPECT_EQ(Cash().Balance(), BigNumber(900'000));
}

TEST_F(OlderWindows, TheFreeWarpPaysAtOnceAndTheAdWarpOnlyForAWatchedAd) {
    EnterWithoutIncome();
    Click("Free Warp");
    Click("Free Warp Window/Window/Go");
    Click("Warp Result/Window/Go");
    EXPECT_EQ(Cash().Balance(), BigNumber(75'000));

    Click("Ad Warp");
    int starts = 0;
    // Counts the failed ad as well as the watched one, hence 2 at the end.
    game.Find<UITimeWarpPaidWindow>().OnAdStart.AddListener([&](int) { ++starts; });
    game.Fail("ads");
    Press("Ad Warp Window/Window/Go");
    // The blocker is up while the ad is awaited, so its going marks the failure as handled.
    game.RunUntil([&] { return !game.IsShown("Input Blocker"); });
    EXPECT_FALSE(game.TakeErrors().empty());
    EXPECT_EQ(Cash().Balance(), BigNumber(75'000));

    game.Fail("ads", false);
    game.Run(10);
    Click("Ad Warp Window/Window/Go");
    WatchAd();
    EXPECT_EQ(starts, 2);
    // The 75,000 of the free warp plus the 450,000 shown in the result. The failed ad paid
    // nothing.
    EXPECT_EQ(Cash().Balance(), BigNumber(525'000));
    EXPECT_FALSE(game.IsShown("Ad Warp Window"));
    EXPECT_EQ(game.Text("Warp Result/Window/Earnings"), "450K");
}

TEST_F(OlderWindows, UsingOneBeforeInitNamesIt) {
    // Made without a scene and without `Init`, so its first use must throw an error that names the
    // class.
    UITimeWarpFreeWindow window;
    EXPECT_THAT([&] { window.UpdateEarnings(); },
                ::testing::ThrowsMessage<Engine::InvalidOperationError>("UITimeWarpFreeWindow script not initialized"));
}

TEST_F(OlderWindows, UpgradeRowsClimbTheirLaddersAndThenHide) {
    EnterWithoutIncome();
    const std::pair<std::string, Gameplay::Upgrade (*)()> rows[] = {
        {"Offline Time", Gameplay::Upgrade::OfOfflineTime}, {"Offline Income", Gameplay::Upgrade::OfOfflineRate}};
    for (const auto& [row, ladder] : rows) {
        while (!ladder().Completed()) {
            // Level and kind of payment are read before the purchase, because `ladder()` describes
            // the current state anew at each call.
            const int next = ladder().NextLevel();
            const bool forAd = ladder().CostsAd();
            // Exactly the price, so a balance of 0 afterwards shows that neither more nor less was
            // taken.
            Cash().SetBalance(ladder().NextPrice());
            // Gives the row time to notice the new balance before it is clicked.
            game.Run(1);
            Click(row + (forAd ? "/Watch" : "/Buy"));
            if (forAd)
                WatchAd();
            ASSERT_EQ(ladder().Level(), next) << row;
            ASSERT_EQ(Cash().Balance(), BigNumber(0)) << row;
        }
        EXPECT_FALSE(game.IsShown(row));
    }
}

TEST_F(OlderWindows, PercentagesHaveNoNeedlessZeros) {
    Enter();
    // 0.12345 is 12.345 percent and rounds up to 12.35, which is why it is parsed as a decimal: a
    // binary fraction may lie just under the half. Below one percent the zero before the point
    // goes too.
    const std::pair<const char*, const char*> cases[] = {
        {"0.10", "10%"}, {"1", "100%"}, {"0.12345", "12.35%"}, {"0.005", ".5%"}};
    for (const auto& [fraction, text] : cases) {
        game.Find<UIIncreaseOfflineEarningsItem>().SetData({2, 5}, Engine::Decimal::Parse(fraction));
        EXPECT_EQ(game.Text("Offline Income/Figures/Value"), text);
    }
}

TEST_F(OlderWindows, TheOfflineWindowWaitsForTheTutorialAndChargesOnce) {
    WaitForTutorial();
    auto& window = game.Find<UIOfflineEarnings>();
    // Before the tutorial is over the call must leave the window closed.
    window.OpenOfflineEarningsWindow({});
    EXPECT_TRUE(window.Closed());
    EXPECT_FALSE(game.IsShown("Welcome"));

    Enter();
    window.Init();
    // Enough for one quadrupling at 15 but not two: the first leaves 14, and the second opens the
    // shop and takes nothing.
    Crystals().SetCrystals(29);
    Click("Tools/Offline");
    game.TakeEvents();
    Click("Quadruple");
    EXPECT_THAT(game.TakeEvents().dump(), ::testing::HasSubstr("buy_offline_x4"));
    EXPECT_FALSE(game.IsShown("Welcome"));
    EXPECT_FALSE(game.IsShown("Shop"));
    Click("Tools/Offline");
    Click("Quadruple");
    EXPECT_TRUE(game.IsShown("Shop"));
    EXPECT_EQ(Crystals().Balance(), 14);
}

TEST_F(OlderWindows, ThePromptForNotificationsComesOnceAndOnlyWhileTheyAreOff) {
    using Notifications::NotificationManager;
    // Opens and closes the offline window, which is the moment for the prompt, and tells whether
    // it came.
    const auto prompts = [&] {
        Click("Tools/Offline");
        Click("Welcome/Window/Close");
        return game.IsShown("Notification Prompt");
    };
    Enter();
    EXPECT_FALSE(prompts());

    // A manager that never starts reports them as off.
    NotificationManager::Instance()->Object().Destroy();
    Engine::Scene::Root().CreateChild("Idle").Add<NotificationManager>().SetEnabled(false);
    game.Frames(1);
    ASSERT_TRUE(prompts());
    Click("Notification Prompt/Window/OK");
    // Notifications are still off here, so it is the earlier prompt that keeps a second one away.
    EXPECT_FALSE(prompts());
}

TEST_F(OlderWindows, TheTapChallengeTakesThirtyCountedTapsAndItsBoostRunsOut) {
    Enter();
    const auto& challenge = game.Find<UIClickerMiniGame>();
    PlayChallenge(29);
    EXPECT_EQ(game.Text("Challenge/Counter"), "Too slow!");
    EXPECT_EQ(game.Text("Challenge/Timer"), "Next challenge in 5 min.");
    EXPECT_EQ(challenge.ProductionIncrease(), 1);

    // Just past the five minutes announced, so that the next challenge is open.
    game.Run(301);
    PlayChallenge(30);
    EXPECT_EQ(game.Text("Challenge/Counter"), "Success! Production x3 for 2 min.");
    // The boost of two minutes still holds after 119 seconds away and is gone one second later.
    game.Away(119);
    EXPECT_EQ(challenge.ProductionIncrease(), 3);
    game.Away(1);
    EXPECT_EQ(challenge.ProductionIncrease(), 1);
}

TEST_F(OlderWindows, ASkipAfterTheStartingTapEndsTheChallenge) {
    Enter();
    Click("Challenge/Tap");
    Click("Challenge/Skip");
    // One second short of the five minutes, so a skipped challenge must still be hidden.
    game.Run(299);
    EXPECT_FALSE(game.IsShown("Challenge"));
    // Now it is open again and counts down the time left to accept it. With no tap in the next 7
    // seconds it goes away.
    game.Run(4.5);
    EXPECT_EQ(game.Text("Challenge/Timer"), "You will miss the challenge in: 7 sec.");
    game.Run(7);
    EXPECT_FALSE(game.IsShown("Challenge"));

    // A missed challenge comes back after the same wait, and the tap starts it afresh with its
    // full time.
    game.Run(300);
    Click("Challenge/Tap");
    EXPECT_EQ(game.Text("Challenge/Timer"), "Time left: 5");
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
