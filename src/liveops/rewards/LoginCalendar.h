#pragma once

#include "model/state/LoginRewardState.h"

#include <array>
#include <optional>

namespace QuillmereGames::Fernhollow::LoginRewards {

enum class RewardStatus { Unclaimed, Claimable, Claimed };

/// The rules of the two login tracks, over a record that its caller keeps: the milestone track (passive), which counts
/// the days played, and the seven-day streak (aggressive). It pays nothing.
class LoginCalendar {
public:
    static constexpr int MILESTONES = 5;
    static constexpr int STREAK_DAYS = Runtime::LoginRewardState::STREAK_DAYS;
    static constexpr Engine::TimeSpan DAY_LENGTH = Engine::TimeSpan::FromHours(24);
    using MilestoneDays = std::array<int, MILESTONES>;

    LoginCalendar(Runtime::LoginRewardState& state, const MilestoneDays& days) : state(state), days(days) {}

    /// Begins a new day, and says so, once `DAY_LENGTH` has passed: one day, however long the absence was.
    bool UpdateState(Engine::DateTime now);

    /// A milestone that the next one overtakes is lost, and reads as claimed.
    RewardStatus MilestoneStatus(int index) const;
    RewardStatus StreakStatus(int index) const;
    bool PassiveAvailable() const;
    bool AggressiveAvailable() const;
    /// From 0 to 1, toward the last milestone.
    float PassiveProgress() const;

    /// Claiming the last milestone, or any streak reward on the seventh day, starts that track again.
    void ClaimPassiveReward();
    void ClaimAggressiveReward(int index);

private:
    std::optional<int> LastMilestoneReached() const;

    Runtime::LoginRewardState& state;
    MilestoneDays days;
};

} // namespace QuillmereGames::Fernhollow::LoginRewards
