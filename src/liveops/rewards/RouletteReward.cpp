/*
 * Turns the configured type and amount of a wheel segment into its label, its prize and its
 * analytics name. Win only builds the prize and the name; Grant calls it, pays, reports and hands
 * the prize back so that the menu can play its effect, possibly later.
 */
#include "liveops/rewards/RouletteReward.h"

#include "analytics/AnalyticsManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "foundations/MathUtils.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::UserInterface {

using LoginRewards::Prize;

namespace {

constexpr int FLYING_COINS = 10;

// The prize's amount carries the boost's id, not a number of boosts.
Prize OneBoost(int id) {
    return {.kind = Prize::Kind::Boost, .amount = id, .flyingIcons = 1};
}

} // namespace

void RouletteReward::Describe(Engine::Fields<RouletteReward>& fields) {
    FIELDS(_amount, _weight, _icon, _rewardType);
}

std::string RouletteReward::FormatRewardText() const {
    if (_rewardType == RewardType::SPINS)
        return fmt::format("{} SPINS", _amount);
    if (_rewardType != RewardType::TIME_WARP)
        return std::to_string(_amount);
    // Uses the same calculation as the payment, but at the time of the call. If production changes
    // before the wheel stops, the cash paid can differ from the label.
    const auto& cash = Currencies::CurrencyController::Instance().Cash();
    return Utils::MathUtils::PrefixBigNumber(Production::ProductionHelpers::CalculateTimewarp(cash, _amount));
}

std::pair<Prize, std::string> RouletteReward::Win(const BoostIds& boosts) const {
    switch (_rewardType) {
    case RewardType::SPINS:
        // One icon flies for each spin: an amount of 3 gives three spins, three icons and the name
        // free_spins_3.
        return {{Prize::Kind::Spins, _amount, _amount}, fmt::format("free_spins_{}", _amount)};
    case RewardType::BOOST_X2:
        return {OneBoost(boosts.x2), "boost_x2"};
    case RewardType::BOOST_X4:
        return {OneBoost(boosts.x4), "boost_x4"};
    case RewardType::BOOST_X6:
        return {OneBoost(boosts.x6), "boost_x6"};
    case RewardType::BOOST_X8:
        return {OneBoost(boosts.x8), "boost_x8"};
    case RewardType::BOOST_X10:
        return {OneBoost(boosts.x10), "boost_x10"};
    case RewardType::TIME_WARP:
        return {{Prize::Kind::TimewarpSeconds, _amount, FLYING_COINS}, fmt::format("timewarp_{}s", _amount)};
    case RewardType::CRYSTALS:
        // The text goes with the crystals as their source and is separate from the win's name,
        // which for 5 crystals is crystals_5.
        return {{Prize::Kind::Crystals, _amount, _amount, "spin_win_X"}, fmt::format("crystals_{}", _amount)};
    }
    // Reached only by a value outside the enum, such as a bad number in the configured data. It
    // throws before Grant has paid or reported anything.
    throw Engine::ArgumentError(
        fmt::format("Reward handling of type {} not supported.", static_cast<int>(_rewardType)));
}

Prize RouletteReward::Grant(const BoostIds& boosts) const {
    const auto [prize, name] = Win(boosts);
    prize.Grant();
    Analytics::AnalyticsManager::Instance().OnSpinWin(name);
    return prize;
}

} // namespace QuillmereGames::Fernhollow::UserInterface
