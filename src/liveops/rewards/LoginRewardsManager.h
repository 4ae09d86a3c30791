#pragma once

#include "engine/scene/Component.h"
#include "liveops/rewards/LoginCalendar.h"

namespace QuillmereGames::Fernhollow::LoginRewards {

/// The login calendar of the device rather than the account: the same rules, kept in the preferences and in local
/// time, with the last milestone on day 30. It pays nothing and draws nothing, and the game does not read it.
class LoginRewardsManager : public Engine::Component {
public:
    static constexpr const char* PASSIVE_COUNT_KEY = "login_rewards_passive_count";
    static constexpr const char* PASSIVE_CLAIM_KEY = "login_rewards_passive_claim";
    static constexpr const char* AGGRESSIVE_COUNT_KEY = "login_rewards_aggressive_count";
    static constexpr const char* AGGRESSIVE_COUNT_CLAIMED_KEY = "login_rewards_aggressive_claimed";
    static constexpr const char* PREVIOUS_CHECK_KEY = "login_rewards_previous_check";
    static constexpr const char* PREVIOUS_CLAIM_KEY = "login_rewards_previous_claim";
    static constexpr const char* PASSIVE_REMOTE_CONFIG_KEY = "daily_rewards_dual_enabled";
    static constexpr LoginCalendar::MilestoneDays PASSIVE_CLAIM_DAYS = {1, 7, 15, 21, 30};

    /// A missing value reads as that of a new player. A damaged one is logged and removed.
    static Runtime::LoginRewardState State();

    static bool PassiveEnabled();
    static bool PassiveAvailable();
    static bool AggressiveAvailable();
    /// Until the next day begins.
    static Engine::TimeSpan AggressiveLeft();

    static void ClaimPassiveReward();
    static void ClaimAggressiveReward(int index);
    static void SetAggressiveDayClaimedValue(int day, bool claimed);

private:
    void Update(float) override;

    static void Store(const Runtime::LoginRewardState& state);
};

} // namespace QuillmereGames::Fernhollow::LoginRewards
