#pragma once

#include "engine/base/DateTime.h"

#include <vector>

namespace QuillmereGames::Fernhollow::Runtime {

/// The saved progress on the milestone track (passive) and in the seven-day streak (aggressive).
struct LoginRewardState {
    static constexpr int STREAK_DAYS = 7;

    int PassiveDay = 0;
    int PassiveClaimed = 0;
    int AggressiveDay = 0;
    std::vector<bool> AggressiveClaimedDays = std::vector<bool>(STREAK_DAYS, true);
    /// In local time.
    Engine::DateTime PreviousClaimTime;
    /// In UTC.
    Engine::DateTime PreviousCheckTime;

    static void JsonMembers(auto& self, auto&& member) {
        member("passive_day", self.PassiveDay);
        member("passive_claimed", self.PassiveClaimed);
        member("aggressive_day", self.AggressiveDay);
        member("aggressive_claimed_days", self.AggressiveClaimedDays);
        member("previous_claim_time", self.PreviousClaimTime);
        member("previous_check_time", self.PreviousCheckTime);
    }
};

} // namespace QuillmereGames::Fernhollow::Runtime
