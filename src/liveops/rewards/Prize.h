#pragma once

#include "engine/base/Math.h"

#include <string>

namespace QuillmereGames::Fernhollow::LoginRewards {

/// One thing that a login reward or the wheel gives, and the icons that fly for it.
struct Prize {
    enum class Kind {
        ProductionMinutes, ///< Cash, without prestige or boosts.
        TimewarpSeconds,   ///< Cash, with prestige.
        Boost,             ///< The amount is its multiplier.
        Crystals,
        Spins
    };

    /// Adds it to the current save.
    void Grant() const;
    void PlayEffect(Engine::Vec3 from) const;

    Kind kind;
    int amount;
    int flyingIcons;
    /// Where crystals came from, for analytics.
    std::string description = {};
    /// Cash only: its icons leave one after another.
    bool staggered = false;
};

} // namespace QuillmereGames::Fernhollow::LoginRewards
