#include "driver/PlayTest.h"
#include "liveops/dailygift/DailyGiftManager.h"

namespace QuillmereGames::Fernhollow::Testing {

namespace {

constexpr double DAY = 24 * 3600;
constexpr double INCOME = 100;

/// The player moves the device's clock; whatever waits on it comes no sooner than real time would bring it.
class ClockChanges : public PlayTest {
protected:
    /// Quits, and starts again on a clock moved by this much.
    void StartAgain(double seconds) {
        game.Restart(seconds);
        FinishLoading();
    }

    /// Collects the offline income if it is offered, and gives the cash that the last start and now have brought.
    double CollectSince(const BigNumber& before) {
        if (Screen() == "Offline Earnings")
            Press("Collect");
        return (Cash().Balance() - before).ToDecimal().ToDouble();
    }
};

TEST_F(ClockChanges, OfflineIncomeIsPaidOnlyForTimeThatPassed) {
    Begin();
    Build(0, 100);
    ASSERT_EQ(Cash().BaseProduction(), INCOME);
    game.Run(6);

    // Three days back for ten minutes of play, then a minute away at the right time; twice, as it would repeat. The
    // minute is paid, but neither the offline cap nor the ten minutes played.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        StartAgain(-3 * DAY);
        game.Run(600);
        const BigNumber before = Cash().Balance();
        StartAgain(3 * DAY + 60);
        EXPECT_LT(CollectSince(before), INCOME * 70);
    }

    // A clock that ran five days ahead and is put right earns nothing offline, an hour later, or a day later.
    StartAgain(5 * DAY);
    CollectSince(Cash().Balance());
    game.Run(6);
    StartAgain(-5 * DAY);
    for (const double away : {3600.0, DAY}) {
        SCOPED_TRACE(away);
        game.Run(6);
        const BigNumber before = Cash().Balance();
        StartAgain(away);
        EXPECT_LT(CollectSince(before), INCOME * 10);
    }
}

/// One of the rewards that the clock makes due, as the player claims it.
struct ClockGatedReward {
    const char* name;
    /// The taps that open its screen.
    std::vector<const char*> way;
    /// Claims it once if it is on offer, and gives whether that paid.
    bool (*claim)(Driver& game);
    /// How often it pays within a few minutes of real time, once it is due.
    int payments;
};

Runtime::RuntimeData& Save() {
    return Runtime::RuntimeData::Instance();
}

/// Taps the button if it is on show, watches the ad that follows, and gives whether that changed what `claimed` reads.
template <class Claimed>
bool TapForAd(Driver& game, const std::string& button, Claimed claimed) {
    if (!game.IsShown(button))
        return false;
    const auto before = claimed();
    game.Press(button);
    game.RunUntilShown("Ad/Finished/Continue");
    game.Press("Ad/Finished/Continue");
    game.Run(0.8);
    return claimed() != before;
}

int Crystals() {
    return Currencies::CrystalsController::Instance().Balance();
}

const ClockGatedReward REWARDS[] = {
    {"DailyGift",
     {"Open Quests", "Gift Tab"},
     [](Driver& game) {
         if (!game.IsShown("Gift/Free"))
             return DailyGift::DailyGiftManager::Instance()->IsAdGiftAvailable() &&
                    TapForAd(game, "Gift/Watch", Crystals);
         game.Press("Gift/Free");
         game.Run(0.8);
         return true;
     },
     2},
    // The first day's streak reward and milestone.
    {"LoginDay",
     {"Rewards Tab"},
     [](Driver& game) {
         for (const UiNode& node : game.Ui())
             if (node.path.ends_with("/Claim") && node.interactable.value_or(false)) {
                 game.Press(node.path);
                 game.Run(0.8);
                 return true;
             }
         return false;
     },
     2},
    {"StoreDailyOffer", {"Store Tab"}, [](Driver& game) { return TapForAd(game, "Daily Offer/Claim", Crystals); }, 1},
    {"FreeBoost",
     {"Open Boosts"},
     [](Driver& game) {
         return TapForAd(game, "Free Boost/Use", [] { return Save().Boosts().LastFreeBoostActivationTime; });
     },
     1},
    {"FreeTimeWarp",
     {"Open Boosts", "Time Warps Tab"},
     [](Driver& game) {
         return TapForAd(game, "Free Warp/Use", [] { return Save().Timewarps().LastFreeTimewarpActivationTime; });
     },
     1},
};

class ClockGatedRewards : public ClockChanges, public ::testing::WithParamInterface<ClockGatedReward> {
protected:
    /// Opens the reward's screen and claims it for as long as it pays.
    int ClaimAll() {
        Menus().ShowBuildMenu();
        game.Run(1);
        for (const char* tap : GetParam().way)
            Press(tap);
        int payments = 0;
        while (payments < 10 && GetParam().claim(game))
            ++payments;
        return payments;
    }
};

TEST_P(ClockGatedRewards, ComeNoSoonerForSettingTheClockBackAndForth) {
    Begin();
    // Every reward is due, and has been for longer than the three days by which the clock is then set back. A minute
    // later it is right again.
    game.Away(5 * DAY);
    game.Run(6);
    StartAgain(-3 * DAY);
    int payments = ClaimAll();
    StartAgain(3 * DAY + 60);
    payments += ClaimAll();
    EXPECT_EQ(payments, GetParam().payments);
}

INSTANTIATE_TEST_SUITE_P(Rewards, ClockGatedRewards, ::testing::ValuesIn(REWARDS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
