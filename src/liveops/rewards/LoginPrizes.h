#pragma once

#include "liveops/rewards/LoginCalendar.h"
#include "liveops/rewards/Prize.h"

#include <vector>

namespace QuillmereGames::Fernhollow::LoginRewards {

/// What each login reward pays, and the claiming of it in the current save.
class LoginPrizes {
public:
    static constexpr LoginCalendar::MilestoneDays PASSIVE_CLAIM_DAYS = {1, 7, 15, 21, 28};

    /// Not to be kept: the save is replaced when the account changes.
    static LoginCalendar Calendar();

    /// These pay the reward and give what was paid, which is nothing unless it can be claimed now.
    static std::vector<Prize> ClaimMilestone(int index);
    static std::vector<Prize> ClaimStreakDay(int index);
};

} // namespace QuillmereGames::Fernhollow::LoginRewards
