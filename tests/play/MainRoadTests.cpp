/*
 * Plays the main paths of the game through its screens: building, upgrading, offline earnings,
 * moving between menus and the fit of labels and buttons. Tests press controls by path or call the
 * menus, let time pass with Run, Frames, Away or Restart, then compare the balance, the save and
 * the top screen. Each starts with Begin, directly or through ReturnToAnOffer.
 */
#include "driver/PlayTest.h"
#include "engine/ui/Label.h"
#include "model/economy/OfflineEarnings.h"

#include <numeric>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using ::testing::HasSubstr;

const std::string BUY_CAMPFIRE = "Campfire/Buttons/Buy";

class MainRoad : public PlayTest {
protected:
    /// Returns to the offline popup after an hour with an income of 100 a second, and gives what it offers.
    BigNumber ReturnToAnOffer() {
        Begin();
        Build(0, 100);
        game.Away(3600);
        // The offer is read from the model before another second runs, so tests compare with the
        // exact sum and not the rounded text on the popup.
        const BigNumber offered = Production::OfflineEarnings::Unpaid().value().Income();
        game.Run(1);
        return offered;
    }

    /// The balance in whole multiples of an amount that dwarfs the income of the few seconds played.
    static int Multiples(const BigNumber& amount) {
        // The cast drops the fraction: an offer of 90,000 paid four times plus 300 of income gives
        // 360,300 / 90,000 = 4.003, so 4. The balance held before the payment must be small beside
        // the offer.
        return static_cast<int>((Cash().Balance() / amount).ToDecimal().ToDouble());
    }
};

TEST_F(MainRoad, APlayerBuildsUpgradesLeavesAndComesBackToEarnings) {
    Begin();
    const BigNumber start = Cash().Balance();
    game.Press("Tap Generator");
    EXPECT_GT(Cash().Balance(), start);

    Press(BUY_CAMPFIRE);
    EXPECT_EQ(Built(0), 100);
    EXPECT_THAT(game.Text("HUD/Cash/Amount"), HasSubstr("+100/s"));

    Cash().Add("1M");
    Press("Upgrades Tab");
    Press("Tap Income/Buy");
    EXPECT_EQ(Save().Levels().GeneratorLevel, 1);

    // Half an hour at 100 a second and a rate of 25% makes 1800 * 100 / 4 = 45,000, the floor for
    // what Collect must add.
    game.Restart(1800);
    FinishLoading();
    ASSERT_EQ(Screen(), "Offline Earnings");
    EXPECT_EQ(game.Text("Earned"), "45.05K");
    EXPECT_EQ(game.Text("Rate/Value"), "25%");
    const BigNumber before = Cash().Balance();
    Press("Collect");
    EXPECT_GT(Cash().Balance(), before + 45000);
    EXPECT_EQ(Screen(), "Build Menu");
    EXPECT_EQ(Built(0), 100);
    EXPECT_EQ(Save().Levels().GeneratorLevel, 1);
}

TEST_F(MainRoad, QuickTapsPayTheRisingPriceAndNothingForAFinishedItem) {
    Begin();
    const auto& costs = Gameplay::GameDesign::BUILD_SETS()[0]->Items()[0]->BuildCosts();
    Build(0, static_cast<int>(costs.size()) - 150);
    const BigNumber rest = std::accumulate(costs.end() - 150, costs.end(), BigNumber::ZERO);
    Cash().SetBalance(rest * 10);
    game.Run(0.1);

    const BigNumber before = Cash().Balance();
    const Engine::Vec2 button = game.Node(BUY_CAMPFIRE).rect.Center();
    // The taps reuse one point and no frame is run between them. If a tap buys 100 stages, as in
    // the first test, the second gets the last 50 and the third must cost nothing.
    for (int tap = 0; tap < 3; ++tap)
        game.Tap(button);
    EXPECT_EQ(Built(0), std::ssize(costs));
    EXPECT_EQ(before - Cash().Balance(), rest);
}

TEST_F(MainRoad, AnAdLevelIsGrantedOnceAndOnlyForAWatchedAd) {
    Begin();
    Save().Levels().OfflineTimeLevel = 2;
    Press("Upgrades Tab");
    Press("Offline Time/Watch");
    Press("Ad/Close");
    EXPECT_EQ(Save().Levels().OfflineTimeLevel, 2);
    EXPECT_EQ(game.TakeErrors().size(), 1u);

    // Both presses come before the ad is watched, yet the level may only go from 2 to 3.
    game.Press("Offline Time/Watch");
    game.Press("Offline Time/Watch");
    WatchAd();
    EXPECT_EQ(Save().Levels().OfflineTimeLevel, 3);
    EXPECT_TRUE(game.IsShown("Offline Time/Buy"));
}

TEST_F(MainRoad, AShortAbsenceIsPaidOnceAndLeavesAPopupOpen) {
    Begin();
    Build(0, 100);
    // After an ad, the return hook listens for returns as well as the screen controller.
    Save().Levels().OfflineTimeLevel = 2;
    Press("Upgrades Tab");
    Press("Offline Time/Watch");
    WatchAd();
    Press("Open Settings");

    const BigNumber before = Cash().Balance();
    game.Away(300);
    EXPECT_EQ(Cash().Balance() - before, 300 * 100 / 4);
    EXPECT_EQ(Screen(), "Settings");

    Menus().ShowRoulette();
    game.Away(10);
    EXPECT_EQ(Screen(), "Roulette");
}

TEST_F(MainRoad, TimeAtAnOpenOfferIsNotPaidAsTimeAway) {
    const BigNumber offered = ReturnToAnOffer();
    game.Away(10);
    game.Run(20);
    // Read after the twenty seconds at the popup, so their ordinary income is left out. The limit
    // below is 250 for the ten seconds away plus 100; paying the twenty seconds as absence would
    // add 500 and exceed it.
    const BigNumber before = Cash().Balance();
    game.Press("Collect");
    game.Frames(1);
    EXPECT_FALSE(Save().UnpaidAbsence());
    // The frame may have paid a second of ordinary income as well.
    EXPECT_LE(Cash().Balance() - before - offered, 10 * 100 / 4 + 100);
}

TEST_F(MainRoad, AnAbsenceDuringLoadingWaitsForItsEnd) {
    Begin();
    Build(0, 100);
    // The journey is kept and awaited only after the absence, so the player returns while the
    // level is still loading.
    const auto journey = Menus().SwitchLevel(1);
    game.Away(3600);
    game.Frames(1);
    EXPECT_EQ(Screen(), "Loading");
    game.Await(journey);
    game.Frames(1);
    EXPECT_EQ(Screen(), "Offline Earnings");
}

TEST_F(MainRoad, TheOfflineOfferPaysOnceHoweverItIsTapped) {
    const BigNumber offered = ReturnToAnOffer();
    Crystals().SetCrystals(100);
    // No frame is run between the presses, so all four meet the same offer. Only the first may
    // count: four times the sum, and one charge of 15 crystals.
    for (const char* button : {"Quadruple", "Quadruple", "Double", "Collect"})
        game.Press(button);
    game.Run(1);
    EXPECT_EQ(Multiples(offered), 4);
    EXPECT_EQ(Crystals().Balance(), 85);
}

TEST_F(MainRoad, AnUnpaidOfferSurvivesAKillAndIsDoubledByAnAd) {
    const BigNumber offered = ReturnToAnOffer();
    game.Run(6);
    game.Kill();
    game.Restart();
    FinishLoading();
    Press("Double");
    WatchAd();
    EXPECT_EQ(Multiples(offered), 2);
    EXPECT_EQ(Screen(), "Build Menu");
}

TEST_F(MainRoad, TheOfflineOfferWaitsWhileThePlayerBuysCrystals) {
    const BigNumber offered = ReturnToAnOffer();
    const std::string shown = game.Text("Earned");
    // No crystals are set here, so the press leads to the store instead of paying.
    Press("Quadruple");
    ASSERT_EQ(Screen(), "Store");
    Press("crystals_0/Buy");
    Press("Confirm");
    Press("Map Tab");
    ASSERT_EQ(Screen(), "Offline Earnings");
    EXPECT_EQ(game.Text("Earned"), shown);
    Press("Quadruple");
    EXPECT_EQ(Multiples(offered), 4);
}

TEST_F(MainRoad, AScreenShownAgainWithinItsFadeStaysUsable) {
    Begin();
    for (const auto& [show, control] :
         {std::pair{&UserInterface::MainMenusController::ShowSettings, "Settings/Window/Close"},
          {&UserInterface::MainMenusController::ShowMap, "Islands/Fern Meadow"}}) {
        (Menus().*show)();
        game.Run(1);
        Menus().ShowBuildMenu();
        // Two frames are too short for the fade to end, so the next call shows the screen again
        // while it is still closing.
        game.Frames(2);
        (Menus().*show)();
        game.Run(1);
        Press(control);
        EXPECT_EQ(Screen(), "Build Menu") << control;
    }
    Press(BUY_CAMPFIRE);
    EXPECT_EQ(Built(0), 100);
}

TEST_F(MainRoad, NoLabelOverflowsAndEveryButtonIsLargeEnough) {
    Begin();
    Cash().SetBalance(BigNumber("966.05AF"));
    OfferPrestige();
    // A popup takes the taps of the HUD and the tab bar, so each is closed before the next opens.
    for (const char* opener : {"Upgrades Tab", "Store Tab", "Map Tab", "Open Settings", "Settings/Window/Close",
                               "HUD/Prestige", "Prestige Offer/Window/Close", "Open Boosts", "Time Warps Tab"}) {
        Press(opener);
        for (const UiNode& node : game.Ui()) {
            const auto* label = node.object->Get<Engine::Label>();
            EXPECT_FALSE(label && label->Overflows()) << node.path;
            // The bare test asks whether the optional holds a value, not whether it is true, so a
            // disabled button is measured too.
            EXPECT_FALSE(node.interactable && std::min(node.rect.Width(), node.rect.Height()) < 43.9f) << node.path;
        }
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
