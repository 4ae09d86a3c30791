/*
 * Builds a fixed table of three-slot offers, grouped by tier, and finds an offer in it by id. Each
 * row of numbers becomes a Slot, whose contents Trifold unpacks into the numbered fields of one
 * MultiOffer. The table is made once, on the first call of Get, so later calls hand out the same
 * offers.
 */
#include "liveops/offers/TrifoldOffers.h"

#include <tuple>

namespace QuillmereGames::Fernhollow::Offers {

namespace {

// Filled by position, so the order of the fields must match the rows of the table: {4, 70, 700,
// BattleWarp(6000), 8, 2400} is price 4, a value increase of 70, 700 crystals, a battle warp of
// 6000 seconds and a boost of 8 with a time of 2400.
struct Slot {
    int product;
    int valueIncrease;
    int crystals;
    std::shared_ptr<OfferReward> warp;
    int boostMultiplier;
    double boostTime;

    std::tuple<OfferPrice, int, OfferRewards> Contents() const {
        return {OfferPrice(product),
                valueIncrease,
                {std::make_shared<CrystalsReward>(crystals), warp,
                 std::make_shared<BoostReward>(boostMultiplier, boostTime)}};
    }
};

std::shared_ptr<OfferReward> Warp(double seconds) {
    return std::make_shared<TimewarpReward>(Engine::TimeSpan::FromSeconds(seconds));
}

std::shared_ptr<OfferReward> BattleWarp(double seconds) {
    return std::make_shared<BattleTimewarpReward>(Engine::TimeSpan::FromSeconds(seconds));
}

std::shared_ptr<const MultiOffer> Trifold(const char* id, const Slot& first, const Slot& second, const Slot& third) {
    const auto offer = std::make_shared<MultiOffer>();
    offer->Id = id;
    offer->Active = true;
    offer->Period = Engine::TimeSpan::FromHours(2);
    // The targets must stand in the order of the tuple that Contents returns.
    std::tie(offer->Price1, offer->ValueIncrease1, offer->Rewards1) = first.Contents();
    std::tie(offer->Price2, offer->ValueIncrease2, offer->Rewards2) = second.Contents();
    std::tie(offer->Price3, offer->ValueIncrease3, offer->Rewards3) = third.Contents();
    return offer;
}

} // namespace

const TrifoldOffers::Table& TrifoldOffers::Get() {
    // clang-format off
    static const Table TABLE{
        {TrifoldTier::Low, {Trifold("trifold_offer_low",
            {4, 70, 700, BattleWarp(6000), 8, 2400},
            {7, 50, 125, Warp(15000), 6, 1080},
            {1, 40, 50, Warp(3000), 4, 960})}},
        {TrifoldTier::Medium, {Trifold("trifold_offer_medium",
            {10, 60, 1500, BattleWarp(90000), 10, 1800},
            {9, 40, 300, BattleWarp(2400), 8, 960},
            {8, 30, 100, Warp(5000), 6, 360})}},
        {TrifoldTier::High, {Trifold("trifold_offer_high",
            {11, 66, 2000, BattleWarp(300000), 10, 6000},
            {4, 50, 700, BattleWarp(6000), 8, 2400},
            {7, 33, 150, Warp(15000), 6, 1080})}}};
    // clang-format on
    return TABLE;
}

// Ids must differ across all tiers, since the first match wins.
std::shared_ptr<const MultiOffer> TrifoldOffers::Find(const std::string& id) {
    for (const auto& [tier, offers] : Get())
        for (const auto& offer : offers)
            if (offer->Id == id)
                return offer;
    return nullptr;
}

} // namespace QuillmereGames::Fernhollow::Offers
