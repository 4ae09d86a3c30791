/*
 * Plays scenes of the game through a driver, pressing nodes by name, letting time pass and then
 * checking what is shown, paid and saved. A test first brings the game to its starting point, by
 * loading alone or at a chosen level where the tutorial matters and with Begin in most other
 * cases, and then sets cash, crystals or built stages directly to reach its case. A new game holds
 * 10 crystals, so an expected balance tells how often a reward was paid. Restarts and kills in the
 * middle of a test show what had reached the save.
 */
#include "driver/PlayTest.h"
#include "engine/ui/Input.h"
#include "model/economy/BoostsController.h"
#include "model/economy/OfflineEarnings.h"
#include "model/economy/Prestige.h"
#include "platform/Store.h"
#include "services/ads/AdsManager.h"
#include "services/download/IslandDownloadManager.h"
#include "services/purchases/IAPManager.h"
#include "world/tutorial/TutorialOverlay.h"

#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Advertisement::AdsManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Screens : public PlayTest {
protected:
    // Sets the cash to exactly the price of the second build set. The journey may also fail, so
    // the caller has to check which island is open afterwards.
    void TravelToSecondIsland() {
        Cash().SetBalance(Gameplay::GameDesign::BUILD_SETS()[1]->PriceCash());
        Press("Map Tab");
        Press("Coral Cove/Unlock");
        game.Press("Islands/Coral Cove");
        FinishLoading();
    }

    // Takes no arguments, so that it can be handed to RunUntil as a condition. The overlay it
    // finds is dereferenced, so the scene must already hold one.
    static bool TutorialHoldsInput() { return Engine::Scene::Find<CameraControls::TutorialOverlay>()->BlockRaycasts(); }

    /// Taps through the steps of the tutorial level that is due.
    void FollowTutorial() {
        // The tutorial may need a moment to claim the input, hence the wait before the first tap.
        // The limit of 10 taps keeps a tutorial that never lets go from hanging the test.
        game.RunUntil(TutorialHoldsInput, 5);
        for (int step = 0; TutorialHoldsInput() && step < 10; ++step)
            TapTutorialStep();
    }

    void TapTutorialStep() {
        game.Run(0.6);
        // A step that points at something is answered in the middle of its cut-out, any other step
        // by a tap at a fixed point.
        game.Tap(game.IsShown("Cut-out") ? game.Node("Cut-out").rect.Center() : Engine::Vec2(270, 480));
        game.Run(0.6);
    }

    void BeginAtTutorialLevel(int level) {
        game.Frames(1);
        game.RunUntil([] { return Save().Initialized(); });
        // The level is written between two moments: the save must be initialized to hold it, and
        // the rest of the loading then goes on with it. Call this in place of Begin.
        Save().Levels().TutorialStep = level;
        FinishLoading();
    }

    static void MeetRequirementsOf(int id) {
        // Builds the larger of the two numbers, so no stage count goes down: a requirement of 25
        // on an item that stands at 100 builds 100. The requirements of those items are not
        // followed in turn.
        for (const auto& [item, stages] : Gameplay::GameDesign::BUILD_SETS()[0]->Items()[id]->Requirements())
            Build(item->Id(), std::max(stages, Built(item->Id())));
    }
};

TEST_F(Screens, ANewPlayerIsLedThroughTheTutorial) {
    FinishLoading();
    EXPECT_FALSE(game.IsShown("Upgrades Tab") || game.IsShown("Open Boosts"));
    FollowTutorial();
    EXPECT_EQ(Built(0), 100);

    // The first level has left the saved step at 1, so the three rounds play levels 1, 2 and 3 and
    // end at step 4. Each restart makes the next level begin from a loaded save.
    for (const int unlockedUpTo : {2, 4, 5}) {
        const int level = Save().Levels().TutorialStep;
        Menus().ShowBuildMenu();
        MeetRequirementsOf(unlockedUpTo);
        FollowTutorial();
        EXPECT_EQ(Save().Levels().TutorialStep, level + 1);
        game.Restart();
        FinishLoading();
    }
    // The 10 crystals of a new game and one gift of 15 from level 2, even though two restarts came
    // after it.
    EXPECT_EQ(Crystals().Balance(), 25);

    Cash().SetBalance(Gameplay::GameDesign::BUILD_SETS()[1]->PriceCash());
    FollowTutorial();
    EXPECT_EQ(Screen(), "Map");
    EXPECT_EQ(Save().Levels().TutorialStep, 5);
    EXPECT_TRUE(AdsManager::Instance().Enabled());
}

TEST_F(Screens, TheTutorialLetsGoOfTheInputWhenItsTargetDisappears) {
    FinishLoading();
    game.Tap({270, 480});
    game.RunUntilShown("Cut-out");
    // With the button destroyed and the list hidden, the cut-out loses what it points at. The step
    // has to give way by itself, as the player can no longer do what it asks.
    game.Node("Campfire/Buttons/Buy").object->Destroy();
    game.Node("Lists/Items").object->SetActive(false);
    game.Run(1);
    EXPECT_TRUE(game.IsShown("Tutorial/Coins"));
}

TEST_F(Screens, QuittingAfterTheTutorialsPurchaseResumesBehindIt) {
    FinishLoading();
    // Two taps reach the purchase, but the saved step stays 0 until the level is finished. The
    // restart therefore meets a paid item in an unfinished level.
    TapTutorialStep();
    TapTutorialStep();
    ASSERT_EQ(Built(0), 100);
    ASSERT_EQ(Save().Levels().TutorialStep, 0);

    game.Restart();
    FinishLoading();
    game.RunUntil(TutorialHoldsInput, 5);
    game.Run(0.6);
    EXPECT_TRUE(game.IsShown("Tutorial/Coins"));
    FollowTutorial();
    EXPECT_EQ(Save().Levels().TutorialStep, 1);
    EXPECT_EQ(Built(0), 100);
}

TEST_F(Screens, TheTutorialPointsOnlyAtAPurchaseThatThePlayerCanPay) {
    FinishLoading();
    Cash().SetBalance(BigNumber(100));
    TapTutorialStep();
    EXPECT_FALSE(game.IsShown("Cut-out"));
    EXPECT_TRUE(game.IsShown("Tutorial/Coins"));
    EXPECT_EQ(Built(0), 0);

    // A tap that is refused does not end the step: it points again as soon as the purchase can be paid.
    game.Restart();
    FinishLoading();
    Cash().SetBalance(BigNumber(5000));
    TapTutorialStep();
    ASSERT_TRUE(game.IsShown("Cut-out"));
    // The cash is taken away only once the cut-out is up, so the tap still lands on the button and
    // it is the payment that gets refused.
    Cash().SetBalance(BigNumber(100));
    game.Run(0.6);
    game.Tap(game.Node("Cut-out").rect.Center());
    game.Frames(1);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Can't spend")));
    Cash().SetBalance(BigNumber(5000));
    game.Run(1);
    EXPECT_TRUE(game.IsShown("Cut-out"));
    TapTutorialStep();
    EXPECT_EQ(Built(0), 100);
    EXPECT_TRUE(game.IsShown("Tutorial/Coins"));
}

TEST_F(Screens, QuittingAfterTheTutorialsGiftDoesNotBringItAgain) {
    BeginAtTutorialLevel(2);
    MeetRequirementsOf(4);
    game.RunUntil(TutorialHoldsInput, 5);
    // The first tap of level 2 pays the gift, which turns 10 crystals into 25. The input is still
    // held, so the restart falls inside the level; a second gift would make 40.
    TapTutorialStep();
    ASSERT_EQ(Crystals().Balance(), 25);
    ASSERT_TRUE(TutorialHoldsInput());

    game.Restart();
    FinishLoading();
    TapTutorialStep();
    EXPECT_EQ(Crystals().Balance(), 25);
    EXPECT_TRUE(game.IsShown("Open Boosts"));
}

TEST_F(Screens, TheTutorialDoesNotCloseTheOfflineOfferUnderItsAd) {
    BeginAtTutorialLevel(4);
    Build(0, 100);
    game.Away(3600);
    const BigNumber offered = Production::OfflineEarnings::Unpaid().value().Income();
    game.Run(1);
    Press("Double");
    const BigNumber price = Gameplay::GameDesign::BUILD_SETS()[1]->PriceCash();
    // Enough cash for the second island makes the tutorial's last level due just as the ad begins.
    Cash().SetBalance(price);
    WatchAd();
    // The balance was replaced by the price, so whatever lies above it was earned since: at least
    // the doubled offer, with room for ordinary income.
    EXPECT_GE(Cash().Balance() - price, offered * 2);
    FollowTutorial();
    EXPECT_EQ(Screen(), "Map");
}

TEST_F(Screens, TheSettingsDoNotReopenOnTheQuestionAboutDeleting) {
    Begin();
    Press("Open Settings");
    Press("Delete");
    // Another screen takes the place of the settings while the question is open.
    Menus().ShowBuildMenu();
    game.Run(0.8);
    ASSERT_EQ(Screen(), "Build Menu");
    Press("Open Settings");
    EXPECT_FALSE(game.IsShown("Really Delete"));
}

TEST_F(Screens, BoostsAndTimeWarpsAreBoughtUsedAndGivenAway) {
    Begin();
    Build(0, 100);
    Crystals().SetCrystals(50);
    Press("Open Boosts");
    // The first press buys the boost, which turns the caption to USE, and the second press uses
    // it.
    Press("Boost x4/Use");
    EXPECT_EQ(game.Text("Boost x4/Use/Caption"), "USE");
    Press("Boost x4/Use");
    Press("Free Boost/Use");
    WatchAd();
    EXPECT_THAT(game.Text("HUD/Cash/Amount"), HasSubstr("+600/s (x 6)"));
    EXPECT_FALSE(game.IsShown("Free Boost/Use"));

    Press("Time Warps Tab");
    const BigNumber before = Cash().Balance();
    game.Press("Warp 30m/Use");
    // The HUD showed 600 a second with the factor 6, so 100 without it. Thirty minutes pay 1800 *
    // 100 = 180,000: running boosts do not multiply a warp.
    EXPECT_EQ(Cash().Balance() - before, 180'000);
    EXPECT_EQ(Crystals().Balance(), 0);
    // The 50 crystals are used up, so this warp can't be bought and its button leads to the store.
    Press("Warp 2h/Use");
    EXPECT_EQ(Screen(), "Store");
}

TEST_F(Screens, FreeGrantsPayOnceWhenTappedAgainBeforeTheRedraw) {
    Begin();
    Press("Store Tab");
    Press("Daily Offer/Claim");
    game.RunUntilShown("Ad/Finished/Continue");
    game.Press("Ad/Finished/Continue");
    // No frame is run on purpose between closing the ad and this press. The 20 crystals are the
    // first 10 and one reward of 10; a second payment would make 30.
    game.Press("Daily Offer/Claim");
    game.Run(1);
    EXPECT_FALSE(game.IsShown("Ad"));
    EXPECT_EQ(Crystals().Balance(), 20);

    Press("Social Page/Open");
    EXPECT_EQ(game.OpenedLinks().size(), 1u);
    game.Press("Social Page/Claim");
    game.Press("Social Page/Claim");
    // One reward of 15 on top of 20. Paying for both taps would give 50.
    EXPECT_EQ(Crystals().Balance(), 35);
}

TEST_F(Screens, APurchaseGrantsOnlyWhenConfirmedAndIsSavedAtOnce) {
    Begin();
    Press("Store Tab");
    Press("crystals_0/Buy");
    Press("Service Dialog/Window/Cancel");
    game.Fail("store");
    Press("crystals_0/Buy");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("UserCancelled"), HasSubstr("PurchasingUnavailable")));
    EXPECT_EQ(Crystals().Balance(), 10);

    game.Fail("store", false);
    Press("crystals_0/Buy");
    game.Press("Confirm");
    // A kill comes right after the confirmation, so the 60 crystals found later must have been
    // stored by the purchase itself.
    game.Kill();
    game.Restart();
    Begin();
    EXPECT_EQ(Crystals().Balance(), 60);
    EXPECT_EQ(Save().Purchases().PurchasesCount, 1);
}

TEST_F(Screens, APurchaseDeliveredWithNobodyWaitingIsKeptAndGrantedOnce) {
    game.Frames(1);
    Engine::Service<Platform::Store>().Delivered.Invoke({"crystals_0"});
    game.Kill();
    // The first start grants the 50 crystals. The second must not grant them again, which would
    // give 110.
    for (int start = 0; start < 2; ++start) {
        game.Restart();
        Begin();
        EXPECT_EQ(Crystals().Balance(), 60);
    }
}

TEST_F(Screens, AStarterPackDeliveredWhileItsCardIsHiddenIsGranted) {
    Begin();
    Engine::Service<Platform::Store>().Delivered.Invoke({"starter_pack"});
    game.Run(1);
    EXPECT_EQ(Crystals().Balance(), 110);
}

TEST_F(Screens, TheStarterPackOpensTheStoreOnceAndGrantsItsPrizes) {
    Begin();
    Build(6, 1);
    game.Run(1);
    ASSERT_EQ(Screen(), "Store");
    Press("Starter Pack/Buy");
    Press("Confirm");
    EXPECT_EQ(Crystals().Balance(), 110);
    EXPECT_FALSE(game.IsShown("Starter Pack"));

    Press("Build Tab");
    // The first stage of item 6 opened the store by itself. A further stage has to leave the
    // player on the build menu.
    Build(6, 2);
    game.Run(1);
    EXPECT_EQ(Screen(), "Build Menu");
}

TEST_F(Screens, TheRemoveAdsOfferIsAlwaysAnswered) {
    game.Config("interstitial_interval", "1");
    game.Config("ads_remove_prompt_frequency", "1");
    Begin();
    // The offer can be declined by its button or left by going to another screen. Both must let
    // the pending attempt finish, or its caller would wait forever.
    const std::function<void()> waysToDecline[] = {[&] { game.Press("Decline"); }, [] { Menus().ShowMap(); }};
    for (const auto& decline : waysToDecline) {
        const auto attempt = AdsManager::Instance().ShowInterstitialAd();
        game.Run(1);
        decline();
        WatchAd();
        EXPECT_TRUE(attempt.IsDone());
    }

    // The prestige popup waits for the answer, and the screen that it opens afterwards stays.
    OfferPrestige();
    Press("HUD/Prestige");
    Press("Go On");
    game.Press("Remove Ads/Window/Content/Buy");
    Press("Service Dialog/Window/Confirm");
    EXPECT_EQ(Screen(), "Prestige Confirmation");
    EXPECT_TRUE(Save().Purchases().RemoveAdsPurchased);
    // No frame is run here: with the ads removed, the attempt is already done when it is returned.
    EXPECT_TRUE(AdsManager::Instance().ShowInterstitialAd().IsDone());
}

TEST_F(Screens, AnIslandIsUnlockedForNothingVisitedAndRelockedByAPrestige) {
    Begin();
    Build(0, 9999);
    TravelToSecondIsland();
    // The cash was set to exactly this price before the unlock, so it must not have been deducted.
    // The comparison leaves room for income on the way.
    EXPECT_GE(Cash().Balance(), Gameplay::GameDesign::BUILD_SETS()[1]->PriceCash());
    EXPECT_EQ(Save().Levels().OpenedBuildSet, 1);
    EXPECT_TRUE(game.IsShown("Items/Sandcastle"));

    OfferPrestige();
    Press("HUD/Prestige");
    EXPECT_EQ(game.Text("Next/Value"), "1.06x");
    Press("Go On");
    Press("Confirm");
    // The first Confirm came too early and changed nothing. After 3 seconds the button is
    // accepted, and two presses in a row must count as one prestige.
    EXPECT_EQ(Save().Levels().PrestigeTime, 0);
    game.Run(3);
    game.Press("Confirm");
    game.Press("Confirm");
    EXPECT_EQ(Save().Levels().OpenedBuildSet, 0);
    FinishLoading();
    EXPECT_EQ(game.Text("HUD/Prestige"), "x1.06");
    EXPECT_EQ(Save().Levels().PrestigeTime, 1);
    EXPECT_EQ(Built(0), 0);

    Press("Map Tab");
    Press("Islands/Coral Cove");
    EXPECT_EQ(Screen(), "Map");
}

TEST_F(Screens, TheMultiplierLeadsBackToThePrestigeOfferOnlyWhileItStands) {
    Begin();
    Build(0, 9999);
    Press("HUD/Prestige");
    EXPECT_EQ(Screen(), "Build Menu");

    // The same button led to the build menu before the offer existed, and does so again once the
    // prestige is done.
    OfferPrestige();
    Press("HUD/Prestige");
    EXPECT_EQ(Screen(), "Prestige Offer");
    Press("Go On");
    game.Run(3);
    Press("Confirm");
    ASSERT_EQ(Save().Levels().PrestigeTime, 1);
    Press("HUD/Prestige");
    EXPECT_EQ(Screen(), "Build Menu");
}

TEST_F(Screens, AFailedJourneyEndsOnTheBuildMenuOfTheOldIsland) {
    Begin();
    game.Fail("content");
    TravelToSecondIsland();
    EXPECT_FALSE(game.TakeErrors().empty());
    EXPECT_EQ(Screen(), "Build Menu");
    EXPECT_EQ(Save().Levels().OpenedBuildSet, 0);
    EXPECT_TRUE(game.IsShown("Items/Campfire"));
}

TEST_F(Screens, TheScrolledMapShowsNoIslandNameBetweenTheHudCounters) {
    Begin();
    Press("Map Tab");
    game.Drag({270, 700}, {270, 430});
    game.Run(1);

    // The haze has to cover the full height of the HUD amounts and the width from 0 to 540, so
    // that names scrolled beneath it don't show between them.
    const Engine::Rect haze = game.Node("Map/Haze").rect;
    bool nameUnderHud = false;
    for (const UiNode& node : game.Ui()) {
        if (node.path.find("/HUD/") != std::string::npos && node.path.ends_with("Amount"))
            EXPECT_TRUE(haze.min.y <= node.rect.min.y && node.rect.max.y <= haze.max.y) << node.path;
        if (node.text && node.path.find("/Map/Chart/") != std::string::npos)
            nameUnderHud |= node.rect.Overlaps(haze);
    }
    EXPECT_TRUE(nameUnderHud) << "the map did not scroll far enough to test anything";
    EXPECT_LE(haze.min.x, 0);
    EXPECT_GE(haze.max.x, 540);
}

TEST_F(Screens, BesideTheColumnOfAWideWindowDragAndWheelScrollTheMapAndTheStore) {
    Begin();
    game.Resize({960, 640});
    for (const auto& [opener, mark] :
         {std::pair{"Map Tab", "Islands/Fern Meadow/Sign/Title"}, {"Store Tab", "Cards/Crystals Heading"}}) {
        Press(opener);
        const auto top = [&] { return game.Node(mark).rect.min.y; };
        const float start = top();

        // The pointer is at x = 100, beside the column. The wheel has to move the mark up by more
        // than 20, and dragging down by 100 has to bring it back by more than 20.
        Engine::Input::Push({Engine::PointerEvent::Kind::Wheel, {100, 300}, -1});
        Engine::Input::Flush();
        game.Run(1);
        const float wheeled = top();
        EXPECT_LT(wheeled, start - 20) << opener;

        game.Drag({100, 300}, {100, 400});
        game.Run(1);
        EXPECT_GT(top(), wheeled + 20) << opener;
    }
}

TEST_F(Screens, TheRateUsRewardPaysOnceAndTheChainEndsForGood) {
    Begin();
    const auto prompt = [&] {
        Build(10, Built(10) + 1);
        game.Run(1);
    };
    prompt();
    Press("Enjoying/Yes");
    // The menu opens right after the tap on this spot and interrupts the chain. The next prompt
    // has to go on with the review, and 20 crystals mean that the reward of 10 was paid once.
    const Engine::Vec2 collect = game.Node("Thanks/Yes").rect.Center();
    game.Tap(collect);
    Menus().ShowBuildMenu();
    prompt();
    EXPECT_TRUE(game.IsShown("Review"));
    EXPECT_EQ(Crystals().Balance(), 20);

    Press("Review/No");
    // These steps are written straight into the save, and at neither of them may another stage
    // bring up a prompt.
    for (const int step : {-1, 7}) {
        Save().Levels().RateUsStep = step;
        prompt();
        EXPECT_EQ(Screen(), "Build Menu");
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
