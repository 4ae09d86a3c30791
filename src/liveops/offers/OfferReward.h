/*
 * Defines the kinds of reward that an offer's slot can hold. They share only a base class, and
 * code that needs the kind finds it with dynamic_cast. The list holds pointers to mutable rewards,
 * so a cash amount can be filled in even through a const offer.
 */
#pragma once

#include "engine/base/TimeSpan.h"
#include "foundations/BigNumber.h"

#include <memory>
#include <vector>

namespace QuillmereGames::Fernhollow::Offers {

/// One of the things that a slot of an offer holds.
struct OfferReward {
    // Makes the type polymorphic, which dynamic_cast needs.
    virtual ~OfferReward() = default;
};

using OfferRewards = std::vector<std::shared_ptr<OfferReward>>;

struct CashReward : OfferReward {
    explicit CashReward(Engine::Decimal multiplier) : Multiplier(multiplier) {}

    /// Seconds of the player's income.
    Engine::Decimal Multiplier;
    /// Fixed when the offer starts.
    BigNumber CalculatedValue;
};

struct CrystalsReward : OfferReward {
    explicit CrystalsReward(int amount) : Amount(amount) {}

    int Amount;
};

struct SpinsReward : OfferReward {
    explicit SpinsReward(int amount) : Amount(amount) {}

    int Amount;
};

struct TimewarpReward : OfferReward {
    explicit TimewarpReward(Engine::TimeSpan time) : Time(time) {}

    Engine::TimeSpan Time;
};

struct BattleTimewarpReward : OfferReward {
    explicit BattleTimewarpReward(Engine::TimeSpan time) : Time(time) {}

    Engine::TimeSpan Time;
};

// Unlike the warps, a boost keeps its time as a plain number, and the catalogue stores that number
// unchanged.
struct BoostReward : OfferReward {
    BoostReward(Engine::Decimal multiplier, double time) : Multiplier(multiplier), Time(time) {}

    Engine::Decimal Multiplier;
    double Time;
};

} // namespace QuillmereGames::Fernhollow::Offers
