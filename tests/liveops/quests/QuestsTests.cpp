/*
 * Plays the daily gift and the missions through their dialog, and checks what each claim pays and
 * what is left of it after a kill, a day's end or a change of account. Most tests call Begin(),
 * fix a known balance, claim through the UI or the managers, and compare crystals. KillAndBegin()
 * drops the save made on quitting, so whatever survives it was stored by the claim itself. The
 * managers are singletons looked up afresh on each call, because a restart replaces the game
 * around them.
 */
#include "driver/PlayTest.h"
#include "engine/base/Clock.h"
#include "engine/ui/Slider.h"
#include "liveops/dailygift/DailyGiftManager.h"
#include "liveops/missions/MissionsManager.h"
#include "liveops/missions/UIMissionItem.h"
#include "platform/Preferences.h"
#include "services/auth/AuthenticationManager.h"

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using DailyGift::DailyGiftManager;
using Missions::MissionsManager;
using Missions::MissionType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr double HOUR = 3600;

class Quests : public PlayTest {
protected:
    static DailyGiftManager& Gifts() { return *DailyGiftManager::Instance(); }
    static MissionsManager& Goals() { return *MissionsManager::Instance(); }
    static std::string CashGoal() { return Goals().CurrentMissions().at(MissionType::COLLECT_CASH)->Title; }
    static Platform::Preferences& Preferences() { return Engine::Service<Platform::Preferences>(); }

    // Stored texts are kept per user, so the key changes with the account that is signed in when
    // this is called.
    std::string Key(const std::string& name) const { return LiveOps::UserSaveText::Key(name, game.User()->id); }

    void OpenMissions() {
        Menus().ShowBuildMenu();
        game.Run(1);
        Press("Open Quests");
    }

    void OpenGift() {
        OpenMissions();
        Press("Gift Tab");
    }

    // The clock jumps without playing the time through; the two frames let the game notice it.
    void Wait(double hours) {
        Engine::Clock::Advance(Engine::TimeSpan::FromHours(hours));
        game.Frames(2);
    }

    void WatchForGift() {
        Press("Gift/Watch");
        WatchAd();
    }

    // Begin() is needed after either change, since the game then goes on with another user's save.
    void ChangeAccount(bool signIn) {
        Press("Open Settings");
        Press(signIn ? "Sign In" : "Sign Out");
        if (signIn)
            game.Press("Robin");
        Begin();
    }

    /// Without the save that quitting makes.
    void KillAndBegin(double secondsLater = 0) {
        game.Kill();
        game.Restart(secondsLater);
        Begin();
    }
};

TEST_F(Quests, ADayHasFourGiftsAcrossARestart) {
    Begin();
    Crystals().SetCrystals(0);
    EXPECT_TRUE(game.IsShown("Open Quests/Badge"));
    OpenGift();
    Press("Gift/Free");
    EXPECT_FALSE(game.IsShown("Open Quests/Badge"));
    EXPECT_EQ(game.Text("Gift/Watch"), "Claim 1/3");
    // The free gift and this first ad gift pay 10 each, which makes the 20 found after the
    // restart. The next ad gift is then three hours away.
    WatchForGift();
    EXPECT_EQ(game.Text("Wait/Bar"), "2h 59m");

    // Two of the three hours pass while the game is dead, so the wait must be counted from a
    // stored time and not from play.
    KillAndBegin(2 * HOUR);
    EXPECT_EQ(Crystals().Balance(), 20);
    OpenGift();
    EXPECT_THAT(game.Text("Wait/Bar"), ::testing::StartsWith("59m"));
    // The bar shows the share still to wait: 1 hour of 3.
    EXPECT_NEAR(game.Find<Engine::Slider>("Wait/Bar").Value(), 1.0 / 3, 0.01);

    Wait(1);
    EXPECT_EQ(game.Text("Gift/Watch"), "Claim 2/3");
    WatchForGift();
    Wait(3);
    WatchForGift();
    EXPECT_EQ(Crystals().Balance(), 40);
    // After the last gift the bar counts down to the next day. 2 + 1 + 3 = 6 hours have gone, so
    // 18 of 24 remain, or 0.75.
    EXPECT_NEAR(game.Find<Engine::Slider>("Wait/Bar").Value(), 0.75, 0.01);

    // This brings the total to 23.9 hours, just short of a new day. The last 0.1 completes the 24
    // and opens the free gift again.
    Wait(17.9);
    EXPECT_FALSE(Gifts().CollectAdGift(10));
    Wait(0.1);
    EXPECT_TRUE(game.IsShown("Gift/Free"));
    EXPECT_TRUE(game.IsShown("Open Quests/Badge"));
}

TEST_F(Quests, AGiftIsPaidOnlyWhileItIsOpen) {
    Begin();
    Crystals().SetCrystals(0);
    OpenGift();
    const Engine::Vec2 button = game.Node("Gift/Free").rect.Center();
    // No frame runs between the taps, so both hit the same spot as a hasty player would.
    game.Tap(button);
    game.Tap(button);
    EXPECT_FALSE(Gifts().CollectFreeGift(10));
    game.Run(1);
    EXPECT_EQ(Crystals().Balance(), 10);

    // The second tap fell on the ad button. Leaving that ad pays nothing.
    Press("Ad/Close");
    game.TakeErrors();
    EXPECT_EQ(Gifts().CurrentStep(), 1);

    // Nor does an ad during which the day ends.
    Press("Gift/Watch");
    // The day turns over while the ad is open, so the step it was watched for no longer exists
    // when it finishes.
    Wait(24);
    WatchAd();
    EXPECT_EQ(Crystals().Balance(), 10);
    EXPECT_TRUE(game.IsShown("Gift/Free"));
}

TEST_F(Quests, ANotificationBringsThePlayerBackToTheNextGift) {
    Begin();
    // Taking the gift closes the first step, so the check at the end can hold only if a new day
    // has begun.
    ASSERT_TRUE(Gifts().CollectFreeGift(10));
    game.Leave();
    game.ReturnThrough("DailyRewardAvailable");
    game.Frames(2);
    EXPECT_TRUE(Gifts().IsFirstGiftAvailable());
}

TEST_F(Quests, TheCashChainGoesOnAcrossARestart) {
    Begin();
    Crystals().SetCrystals(0);
    EXPECT_EQ(game.Await(Goals().GetSavePref()), R"({"collected_missions":[]})");
    OpenMissions();
    // The target must be exceeded, not just met: 500,000 shows a full bar but no claim button, and
    // 500,001 brings it.
    Cash().SetBalance(500'000);
    game.Find<Missions::UIMissionItem>("Mission").UpdateVisuals();
    EXPECT_TRUE(game.ShowsText("500K / 500K"));
    EXPECT_FALSE(game.IsShown("Mission/Complete/Claim"));

    Cash().SetBalance(500'001);
    game.Frames(2);
    const BigNumber cash = Cash().Balance();
    const Engine::Vec2 button = game.Node("Mission/Complete/Claim").rect.Center();
    game.Tap(button);
    game.Tap(button);
    // Two taps pay once. The chain has moved to 10M, which 500,001 does not reach, and the cash
    // itself is not spent.
    EXPECT_EQ(Crystals().Balance(), 5);
    EXPECT_EQ(Cash().Balance(), cash);
    EXPECT_EQ(CashGoal(), "Collect 10M cash");

    Cash().SetBalance(20'000'000);
    OpenMissions();
    Press("Mission/Complete/Claim");
    // What is stored is the target last collected, 10M, and not the one now shown. Loading steps
    // on from it to 500M. The inner save is itself JSON text, hence the escaped quotes.
    EXPECT_EQ(Preferences().GetString(Key("missions")),
              R"({"collected_missions":[{"mission_type":0,"save":"{\"target_amount\":\"10000000\"}"}]})");

    KillAndBegin();
    EXPECT_EQ(Crystals().Balance(), 10);
    EXPECT_EQ(CashGoal(), "Collect 500M cash");
}

TEST_F(Quests, ThePurchaseMissionLeadsToTheStoreAndComesOnce) {
    Begin();
    Crystals().SetCrystals(0);
    // The mission is held here so that it can be asked again after its row has gone.
    const auto mission = Goals().CurrentMissions().at(MissionType::PURCHASE);
    EXPECT_FALSE(mission->Collect());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("not complete")));
    OpenMissions();
    Press("Mission[2]/Incomplete/Go");
    EXPECT_FALSE(game.IsShown("Quests Dialog"));
    Press("Shop/Window/Close");

    Save().Purchases().PurchasesCount = 2;
    OpenMissions();
    Press("Mission[2]/Complete/Claim");
    EXPECT_FALSE(mission->Collect());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("already collected")));
    EXPECT_FALSE(game.ShowsText("Make any store purchase"));
    // Its row disappears, but the other missions keep the empty notice away.
    EXPECT_FALSE(game.IsShown("No Missions"));

    KillAndBegin();
    EXPECT_EQ(Crystals().Balance(), 30);
    EXPECT_FALSE(Goals().CurrentMissions().contains(MissionType::PURCHASE));
}

TEST_F(Quests, ProgressFollowsAGuestToTheAccountAndStaysThere) {
    Begin();
    Cash().SetBalance(600'000);
    OpenMissions();
    Press("Mission/Complete/Claim");
    Press("Gift Tab");
    Press("Gift/Free");
    Press("Quests Dialog/Window/Close");

    // The first sign-in carries the guest's progress into the account. Signing out then gives a
    // fresh guest at step 0 and 500K, and signing in again finds the account still at step 1 and
    // 10M.
    for (const bool signedIn : {true, false, true}) {
        ChangeAccount(signedIn);
        EXPECT_EQ(Gifts().CurrentStep(), signedIn ? 1 : 0);
        OpenMissions();
        EXPECT_TRUE(game.ShowsText(signedIn ? "Collect 10M cash" : "Collect 500K cash"));
        Press("Quests Dialog/Window/Close");
    }
}

TEST_F(Quests, ClaimsInTheFrameASignInEndsAnswerForTheGameItBrings) {
    Begin();
    ChangeAccount(true);
    Cash().SetBalance(600'000);
    OpenMissions();
    Press("Mission/Complete/Claim");
    ASSERT_TRUE(Gifts().CollectFreeGift(10));
    Press("Quests Dialog/Window/Close");
    ChangeAccount(false);

    // The new guest's gift and first mission are open; the account's game holds both claimed.
    Cash().SetBalance(600'000);
    // This object belongs to the guest's game. It is kept past the sign-in to show that a stale
    // mission can no longer be collected, although 600,000 is more than its 500K.
    const auto guestsMission = Goals().CurrentMissions().at(MissionType::COLLECT_CASH);
    Menus().SignInAsync(Authentication::SignInOption::Default).Forget();
    game.Press("Robin");
    // Stops as soon as the account's save is in place, before another frame lets the managers
    // catch up. Claims made at this point must already be judged by the account's game.
    game.RunUntil([] { return Save().MaySave(); });
    const int crystals = Crystals().Balance();
    EXPECT_FALSE(Gifts().CollectFreeGift(10));
    EXPECT_FALSE(Goals().CurrentMissions().at(MissionType::COLLECT_CASH)->Collect());
    EXPECT_EQ(Crystals().Balance(), crystals);

    game.Frames(1);
    EXPECT_FALSE(Gifts().CollectFreeGift(10));
    EXPECT_FALSE(guestsMission->Collect());
    EXPECT_EQ(CashGoal(), "Collect 10M cash");
    // The account has taken its free gift but no ad gift, so this one is open. It also shows that
    // the refusals above do not come from a manager that has stopped paying.
    EXPECT_TRUE(Gifts().CollectAdGift(10));
    KillAndBegin();
    EXPECT_EQ(Crystals().Balance(), crystals + 10);
}

TEST_F(Quests, ARefusedMissionKeepsItsRowAndRaisesNothing) {
    Begin();
    Crystals().SetCrystals(0);
    Cash().SetBalance(600'000);
    OpenMissions();
    auto& row = game.Find<Missions::UIMissionItem>("Mission");
    const auto mission = row.Mission();
    int claims = 0;
    row.OnRewardClaimed.AddListener(&row, [&](Missions::UIMissionItem&) { ++claims; });
    // As an account operation holds them.
    Save().SetSavesHeld(true);
    // While saves are held the claim is refused as a whole: no event, and the row keeps the very
    // same mission object, ready for another try.
    Press("Mission/Complete/Claim");
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(row.Mission().get(), mission.get());

    Save().SetSavesHeld(false);
    Press("Mission/Complete/Claim");
    EXPECT_EQ(claims, 1);
    // Exactly 5 also proves that the refused press paid nothing.
    EXPECT_EQ(Crystals().Balance(), 5);
    EXPECT_EQ(row.Mission()->Title, "Collect 10M cash");
}

TEST_F(Quests, ANewGameOnADeletedAccountHasAllItsMissions) {
    const auto signIn = [this] {
        Press("Open Settings");
        Press("Sign In");
        game.Press("Robin");
        Begin();
    };
    Begin();
    signIn();
    Cash().SetBalance(600'000);
    OpenMissions();
    Press("Mission/Complete/Claim");
    Press("Quests Dialog/Window/Close");
    ASSERT_EQ(CashGoal(), "Collect 10M cash");

    // The same sign-in after the deletion must start the chain at 500K, not go on from the 10M
    // claimed before.
    game.Await(game.Find<Authentication::AuthenticationManager>().DeleteAccountAsync());
    game.Restart();
    Begin();
    signIn();
    EXPECT_EQ(CashGoal(), "Collect 500K cash");
}

TEST_F(Quests, DamagedTextsAreSetAsideAndTheGamePlaysOn) {
    Begin();
    // This text is well-formed JSON with a target of 0, while the gift's text below is cut short.
    // Both kinds of damage must be caught.
    const std::string noTarget = R"({"collected_missions":[{"mission_type":0,"save":"{\"target_amount\":\"0\"}"}]})";
    Preferences().SetString(Key("missions"), noTarget);
    Preferences().SetString(Key("daily_gift"), "{");
    // A normal quit would save, and could write over the damaged texts before they are read.
    KillAndBegin();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("stored missions"), HasSubstr("stored daily_gift")));
    // The unreadable text is copied unchanged under a second key, and the game starts again from
    // the first mission.
    EXPECT_EQ(Preferences().GetString(Key("missions") + "_unreadable"), noTarget);
    EXPECT_EQ(CashGoal(), "Collect 500K cash");
    EXPECT_TRUE(Gifts().CollectFreeGift(10));
}

TEST_F(Quests, TheRemoteSwitchesTurnBothOff) {
    // The switches are text values and are set before Begin(), so the game starts with both
    // features off.
    game.Config("missions_enabled", "false");
    game.Config("daily_gift_active", "false");
    Begin();
    EXPECT_TRUE(game.IsShown("Gift Face"));
    EXPECT_FALSE(game.IsShown("Open Quests/Badge"));
    OpenMissions();
    EXPECT_FALSE(game.IsShown("Missions Tab"));
    EXPECT_TRUE(game.IsShown("No Gift"));
    EXPECT_FALSE(Gifts().CollectFreeGift(10));
}

TEST_F(Quests, TheButtonWaitsForTheTutorial) {
    // Loading is finished without going on to Begin(), which leaves the player still in the
    // tutorial.
    FinishLoading();
    EXPECT_FALSE(game.IsShown("Open Quests"));
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
