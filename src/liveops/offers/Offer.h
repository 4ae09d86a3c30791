#pragma once

#include "liveops/offers/OfferPrice.h"
#include "liveops/offers/OfferReward.h"

namespace QuillmereGames::Fernhollow::Offers {

/// Bundles of rewards that are on offer for a limited time, each in a slot with a price of its own.
struct Offer {
    virtual ~Offer() = default;

    virtual int SlotCount() const = 0;
    virtual OfferPrice GetPrice(int index) const = 0;
    virtual OfferRewards GetRewards(int index) const = 0;
    /// In percent.
    virtual int GetValueIncrease(int index) const = 0;

    std::string Id;
    /// Takes part in its segment's rotation.
    bool Active = false;
    /// The wait between the end of the previous offer and the start of this one.
    Engine::TimeSpan Before;
    Engine::TimeSpan Period;
};

/// An offer of one slot, which answers for any index.
struct SingleOffer : Offer {
    int SlotCount() const override { return 1; }
    OfferPrice GetPrice(int) const override { return Price; }
    OfferRewards GetRewards(int) const override { return Rewards; }
    int GetValueIncrease(int) const override { return ValueIncrease; }

    OfferPrice Price = OfferPrice::Unknown;
    OfferRewards Rewards;
    int ValueIncrease = 0;
};

/// An offer of three slots.
struct MultiOffer : Offer {
    int SlotCount() const override { return 3; }
    OfferPrice GetPrice(int index) const override { return Pick(index, Price1, Price2, Price3, OfferPrice::Unknown); }
    OfferRewards GetRewards(int index) const override { return Pick(index, Rewards1, Rewards2, Rewards3, {}); }
    int GetValueIncrease(int index) const override {
        return Pick(index, ValueIncrease1, ValueIncrease2, ValueIncrease3, 100);
    }

    OfferPrice Price1 = OfferPrice::Unknown, Price2 = OfferPrice::Unknown, Price3 = OfferPrice::Unknown;
    OfferRewards Rewards1, Rewards2, Rewards3;
    int ValueIncrease1 = 0, ValueIncrease2 = 0, ValueIncrease3 = 0;

private:
    template <class T>
    static T Pick(int index, const T& first, const T& second, const T& third, const T& otherwise) {
        return index == 0 ? first : index == 1 ? second : index == 2 ? third : otherwise;
    }
};

} // namespace QuillmereGames::Fernhollow::Offers
