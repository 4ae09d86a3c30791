/*
 * Checks the login calendar at three levels: the pop-up played over a month, the manager that
 * keeps its days in the device preferences, and the bare calendar rules. Two counts run side by
 * side. The streak has seven days and falls back when a player stays away too long, while the
 * milestones follow a count of days that a broken streak leaves alone. In the UI tests time moves
 * through ComeBackAfter(), and Claim() measures what a reward adds.
 */
#include "engine/base/Clock.h"
#include "engine/base/Services.h"
#include "liveops/rewards/LoginRewardsManager.h"
#include "liveops/rewards/LoginRewardsMenu.h"
#include "liveops/rewards/RewardsTest.h"
#include "model/economy/ProductionHelpers.h"
#include "platform/Preferences.h"
#include "ui/framework/NavigationItem.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using Engine::TimeSpan;
using LoginRewards::LoginCalendar;
using LoginRewards::LoginRewardsManager;
using LoginRewards::RewardStatus;

constexpr double DAY = 24 * 3600;

class LoginRewardsPopup : public RewardsTest {
protected:
    // Earnings made while away may cover the screen and have to be collected first. The login
    // pop-up sometimes opens by itself, so the tab is pressed only when it has not.
    void ComeBackAfter(double seconds) {
        game.Away(seconds);
        game.Run(0.3);
        if (game.IsShown("Offline Earnings"))
            Press("Collect");
        if (!game.IsShown("Login Rewards"))
            Press("Rewards Tab");
    }

    /// Taps twice in one frame, while the islands make 1 a second and prestige would triple that.
    Holdings Claim(const std::string& entry) {
        Cash().SetBaseProduction(1);
        Production::ProductionHelpers::SetPrestige(Cash(), 3);
        const Holdings before = Held();
        game.Press(entry + "/Claim");
        game.Press(entry + "/Claim");
        // Measured before the next frame, so a second payment from the second tap would show up as
        // double the amount.
        const Holdings gained = GainedSince(before);
        game.Frames(1);
        return gained;
    }

    bool BadgeIsOn() const { return game.Find<UserInterface::NavigationItem>("Rewards Tab").NotificationActive(); }
};

TEST_F(LoginRewardsPopup, AMonthPaysEachRewardOnceThroughRestartsAndABrokenStreak) {
    // Cash follows the base rate of 1 a second: 480 stands for 480 seconds, where prestige would
    // have made it 1,440.
    const Holdings streak[] = {{{"crystals", 10}},
                               {{"spins", 4}},
                               {{"x4", 1}},
                               {{"crystals", 15}},
                               {{"cash", 480}},
                               {{"crystals", 25}},
                               {{"spins", 4}, {"cash", 600}, {"crystals", 35}, {"x6", 1}}};
    const Holdings firstMilestone = {{"cash", 360}};
    const std::map<int, Holdings> milestones = {
        {1, firstMilestone}, {7, {{"x4", 1}}}, {15, {{"crystals", 25}}}, {21, {{"x6", 1}}}, {28, {{"x10", 1}}}};
    constexpr int DAY_OF_RETURN = 11;

    Press("Rewards Tab");
    for (int day = 1; day <= 28; ++day) {
        SCOPED_TRACE(day);
        // The streak starts over on day 11, so day 10 is (10 - 1) % 7 = 2, shown as "Day 3", day
        // 11 is 0, and day 28 is 17 % 7 = 3.
        const int streakDay = (day - (day < DAY_OF_RETURN ? 1 : DAY_OF_RETURN)) % 7;
        EXPECT_EQ(Claim("Day " + std::to_string(streakDay + 1) + "/Foot"), streak[streakDay]);
        if (milestones.contains(day))
            EXPECT_EQ(Claim("Milestone " + std::to_string(day)), milestones.at(day));
        EXPECT_FALSE(game.ShowsText("Claim"));

        // Once between two streaks, and once in the middle of one.
        if (day == 7 || day == DAY_OF_RETURN - 1)
            Restart();
        // Ten days away break the streak but count as one day, so the milestones at 15, 21 and 28
        // still fall on those turns of the loop.
        ComeBackAfter(day == DAY_OF_RETURN - 1 ? 10 * DAY : DAY);
    }
    // The day after the 28th begins a new month, and the first milestone can be claimed again.
    EXPECT_EQ(Claim("Milestone 1"), firstMilestone);
}

TEST_F(LoginRewardsPopup, TheBadgeShowsWhileARewardWaitsBehindAnUnlockedTab) {
    EXPECT_TRUE(BadgeIsOn());
    Press("Rewards Tab");
    EXPECT_FALSE(BadgeIsOn());
    Claim("Day 1/Foot");
    Press("Login Rewards/Window/Close");
    // Day 1 is claimed, but its milestone is a separate reward and keeps the badge on.
    EXPECT_TRUE(BadgeIsOn());
    Press("Rewards Tab");
    Claim("Milestone 1");
    Press("Login Rewards/Window/Close");
    EXPECT_FALSE(BadgeIsOn());

    // False marks a streak day as open. It is still open after the restart, so the badge is off
    // because of the earlier tutorial step, not for lack of a reward.
    Save().Rewards().AggressiveClaimedDays[1] = false;
    Save().Levels().TutorialStep = 3;
    Restart();
    EXPECT_FALSE(Save().Rewards().AggressiveClaimedDays[1]);
    EXPECT_FALSE(BadgeIsOn());
}

TEST_F(LoginRewardsPopup, TheDeviceCalendarKeepsItsDaysInThePreferencesAndOutlivesDamage) {
    auto& preferences = Engine::Service<Platform::Preferences>();
    preferences.SetInt("login_rewards_passive_count", 28);
    preferences.SetInt("login_rewards_passive_claim", 21);
    preferences.SetString("login_rewards_aggressive_claimed", "[tru");
    // The values are planted first because the manager reads them as it starts. The broken list
    // costs one error, and the calendar goes on with a full day left.
    game.Find<UserInterface::LoginRewardsMenu>().Object().Add<LoginRewardsManager>();
    game.Frames(3);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("login_rewards_aggressive_claimed")));
    EXPECT_FALSE(LoginRewardsManager::PassiveAvailable());
    EXPECT_NEAR(LoginRewardsManager::AggressiveLeft().TotalSeconds(), DAY, 2);
    LoginRewardsManager::ClaimAggressiveReward(0);
    EXPECT_FALSE(LoginRewardsManager::AggressiveAvailable());

    ComeBackAfter(DAY);
    // Day 1 has been claimed and day 2 is now open, so a sound list has replaced the broken text.
    EXPECT_EQ(preferences.GetString("login_rewards_aggressive_claimed"), "[true,false,true,true,true,true,true]");
    EXPECT_TRUE(LoginRewardsManager::PassiveAvailable());
    LoginRewardsManager::ClaimPassiveReward();
    EXPECT_EQ(preferences.GetString("login_rewards_passive_count"), "0");
}

TEST(LoginCalendar, ADayTakes24HoursAndAStreakSurvives48) {
    const Engine::DateTime start(2026, 3, 2);
    const TimeSpan day = TimeSpan::FromHours(24), tick = TimeSpan::FromTicks(1);
    const struct {
        // A clock set back changes nothing. One tick short of 24 hours is still the same day, 48
        // hours exactly keeps the streak, and one tick more resets it to 0. Day index 6 wraps to
        // 0.
        TimeSpan absence;
        int streakBefore, streakAfter, daysCounted;
    } cases[] = {{-day, 2, 2, 0},    {day - tick, 2, 2, 0},     {day, 2, 3, 1},
                 {day * 2, 2, 3, 1}, {day * 2 + tick, 2, 0, 1}, {day, 6, 0, 1}};
    for (const auto& [absence, streakBefore, streakAfter, daysCounted] : cases) {
        SCOPED_TRACE(absence.ToString());
        Runtime::LoginRewardState state{.AggressiveDay = streakBefore, .PreviousCheckTime = start};
        state.AggressiveClaimedDays[streakBefore] = false;
        // The calendar works on the state it is given, so the results are read from there.
        LoginCalendar calendar(state, {1, 7, 15, 21, 28});
        calendar.UpdateState(start + absence);
        EXPECT_EQ(state.PassiveDay, daysCounted);
        EXPECT_EQ(state.AggressiveDay, streakAfter);
        // A day left unclaimed stays open even after the streak has moved on or been broken.
        EXPECT_EQ(calendar.StreakStatus(streakBefore), RewardStatus::Claimable);
        EXPECT_EQ(calendar.StreakStatus(streakAfter), RewardStatus::Claimable);
    }
}

TEST(LoginCalendar, AnOvertakenMilestoneIsLost) {
    Runtime::LoginRewardState state{.PassiveDay = 7};
    const LoginCalendar calendar(state, {1, 7, 15, 21, 28});
    // On day 7 the milestone of day 1 reads as claimed though nobody took it, day 7 is open, and
    // day 15 is still to come.
    EXPECT_EQ(calendar.MilestoneStatus(0), RewardStatus::Claimed);
    EXPECT_EQ(calendar.MilestoneStatus(1), RewardStatus::Claimable);
    EXPECT_EQ(calendar.MilestoneStatus(2), RewardStatus::Unclaimed);
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
