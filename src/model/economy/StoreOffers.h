#pragma once

#include "engine/base/TimeSpan.h"

namespace QuillmereGames::Fernhollow::Purchasing {

// The store's offers that depend on the saved game. Each grant checks first, and says whether it paid.

/// Crystals for an ad, on offer for a few hours once a day.
struct DailyOffer {
    static constexpr Engine::TimeSpan GIFT_WAIT_TIME = Engine::TimeSpan::FromHours(3);
    static constexpr Engine::TimeSpan GIFT_RESET_TIME = Engine::TimeSpan::FromHours(24);
    static constexpr int CRYSTALS = 10;

    /// Begins a new offer, unless the last began less than a day ago.
    static void Start();
    static Engine::TimeSpan TimeLeft();
    static bool IsActive();
    static bool Claim();
};

/// Crystals, cash and a boost for money, on offer once.
struct StarterPack {
    static constexpr const char* PRODUCT_ID = "starter_pack";
    static constexpr Engine::TimeSpan STARTER_PACK_DURATION = Engine::TimeSpan::FromHours(48);
    static constexpr int CRYSTALS = 100;
    static constexpr int BOOST_ID = 10;
    static constexpr int SECONDS_OF_INCOME = 1000;

    /// Begins the offer and fixes its cash, unless it has ever begun.
    static bool Start();
    static Engine::TimeSpan TimeLeft();
    static bool IsActive();

    /// Grants a pack that has been paid for, even if the offer has run out meanwhile.
    static void ApplyRewards();
};

/// Crystals for having opened the game's social page, once.
struct SocialReward {
    static bool Claim(int crystals);
};

} // namespace QuillmereGames::Fernhollow::Purchasing
