#pragma once

#include "engine/scene/Component.h"
#include "liveops/rewards/Prize.h"

namespace QuillmereGames::Fernhollow::Engine {
class Sprite;
}

namespace QuillmereGames::Fernhollow::UserInterface {

/// What one segment of the wheel gives, and how likely it is.
class RouletteReward {
public:
    enum class RewardType { SPINS, BOOST_X2, BOOST_X4, BOOST_X6, BOOST_X8, BOOST_X10, TIME_WARP, CRYSTALS };

    /// The boosts that the five boost types grant.
    struct BoostIds {
        int x2, x4, x6, x8, x10;
    };

    static void Describe(Engine::Fields<RouletteReward>& fields);

    int Weight() const { return _weight; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return _icon; }
    /// For a time warp, the cash that it would give now.
    std::string FormatRewardText() const;

    /// Pays it, reports the win, and gives what was paid.
    LoginRewards::Prize Grant(const BoostIds& boosts) const;

private:
    /// The prize, and its name in analytics.
    std::pair<LoginRewards::Prize, std::string> Win(const BoostIds& boosts) const;

    int _amount = 0; ///< Spins, seconds or crystals. A boost shows it, but is always one.
    int _weight = 0;
    std::shared_ptr<Engine::Sprite> _icon;
    RewardType _rewardType = RewardType::SPINS;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
