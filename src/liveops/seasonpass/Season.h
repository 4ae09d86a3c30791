#pragma once

#include "engine/base/Clock.h"
#include "liveops/seasonpass/SeasonPrize.h"

#include <vector>

namespace QuillmereGames::Fernhollow::SeasonPass {

/// One run of the season pass: two tracks of prizes, level by level, and what the player has taken of them.
struct Season {
    using Track = std::vector<std::shared_ptr<SeasonPrize>>;

    static constexpr Engine::TimeSpan SEASON_DURATION = Engine::TimeSpan::FromDays(14);

    /// Negative once the season is over.
    Engine::TimeSpan TimeRemaining() const { return StartDate + SEASON_DURATION - Engine::Clock::UtcNow(); }
    bool HasEnded() const { return TimeRemaining() < Engine::TimeSpan::ZERO; }

    std::string PremiumProductId;
    /// In UTC.
    Engine::DateTime StartDate;
    bool PremiumActive = false;
    Track Prizes;
    Track PremiumPrizes;
    bool BonusClaimed = false;
};

} // namespace QuillmereGames::Fernhollow::SeasonPass
