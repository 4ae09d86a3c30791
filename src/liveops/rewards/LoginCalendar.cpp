/*
 * Advances both login tracks by at most one day per call and derives the reward statuses from the
 * stored record. UpdateState opens a new streak day by clearing its claimed flag. The claim
 * methods set that flag again or move the milestone mark without checking that a claim is due, so
 * that check is the caller's.
 */
#include "liveops/rewards/LoginCalendar.h"

#include "engine/base/Clock.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::LoginRewards {

bool LoginCalendar::UpdateState(Engine::DateTime now) {
    const Engine::TimeSpan passed = now - state.PreviousCheckTime;
    if (passed < DAY_LENGTH)
        return false;

    // A gap of 24 to 48 hours carries the streak on; after 50 hours, or past the last day, it
    // restarts at index 0.
    const bool streakGoesOn = passed <= DAY_LENGTH * 2 && state.AggressiveDay < STREAK_DAYS - 1;
    state.AggressiveDay = streakGoesOn ? state.AggressiveDay + 1 : 0;
    state.AggressiveClaimedDays.at(state.AggressiveDay) = false;
    ++state.PassiveDay;
    state.PreviousCheckTime = now;
    return true;
}

std::optional<int> LoginCalendar::LastMilestoneReached() const {
    // Searched from the top, so the days must ascend: with 1, 7, 15, 21 and 28, day 8 gives index
    // 1.
    for (int index = MILESTONES - 1; index >= 0; --index)
        if (state.PassiveDay >= days[index])
            return index;
    return std::nullopt;
}

RewardStatus LoginCalendar::MilestoneStatus(int index) const {
    if (state.PassiveDay < days.at(index))
        return RewardStatus::Unclaimed;
    return index == LastMilestoneReached() && PassiveAvailable() ? RewardStatus::Claimable : RewardStatus::Claimed;
}

RewardStatus LoginCalendar::StreakStatus(int index) const {
    // The flag decides first, so a day left unclaimed stays claimable even after the streak
    // restarts.
    if (!state.AggressiveClaimedDays.at(index))
        return RewardStatus::Claimable;
    return state.AggressiveDay < index ? RewardStatus::Unclaimed : RewardStatus::Claimed;
}

bool LoginCalendar::PassiveAvailable() const {
    const auto reached = LastMilestoneReached();
    return reached && state.PassiveClaimed < days[*reached];
}

bool LoginCalendar::AggressiveAvailable() const {
    return std::ranges::count(state.AggressiveClaimedDays, false) > 0;
}

float LoginCalendar::PassiveProgress() const {
    return std::clamp(static_cast<float>(state.PassiveDay) / static_cast<float>(days.back()), 0.0f, 1.0f);
}

void LoginCalendar::ClaimPassiveReward() {
    const auto reached = LastMilestoneReached();
    if (reached == MILESTONES - 1)
        state.PassiveDay = state.PassiveClaimed = 0;
    else if (reached)
        state.PassiveClaimed = days[*reached];
}

void LoginCalendar::ClaimAggressiveReward(int index) {
    state.PreviousClaimTime = Engine::Clock::Now();
    state.AggressiveClaimedDays.at(index) = true;
    // On the last day the index drops to -1, which the next new day raises to 0.
    if (state.AggressiveDay == STREAK_DAYS - 1)
        state.AggressiveDay = -1;
}

} // namespace QuillmereGames::Fernhollow::LoginRewards
