/*
 * Converts the catalogue between its cloud document and the offer types that the game uses. ToData
 * works downwards: the list model converts its offers, each offer its slots, and each slot its
 * price and rewards; FromData goes the same way back. A reward travels as a pair of texts, a type
 * and a value, so ReadReward and TypeAndValue have to stay each other's inverse. A new kind of
 * reward needs a branch in both.
 */
#include "liveops/offers/OfferListModel.h"

#include "engine/base/TextScanner.h"
#include "liveops/offers/ModelLists.h"

#include <climits>
#include <tuple>

namespace QuillmereGames::Fernhollow::Offers {

using Engine::Decimal;
using Engine::TimeSpan;

namespace {

// The multipliers that a boost can have in the document. Reading and writing both go through this
// list, so a new one is added only here.
constexpr std::array BOOST_MULTIPLIERS{2, 4, 6, 8, 10};

std::string BoostType(const Decimal& multiplier) {
    for (const int known : BOOST_MULTIPLIERS)
        if (multiplier == known)
            return "boost_" + std::to_string(known);
    return "";
}

// The sign is taken off first and the digits are limited to INT_MAX, so the negation cannot
// overflow. The lowest result is therefore -INT_MAX, not INT_MIN.
int ParseInteger(const std::string& text) {
    Engine::TextScanner scanner(text, "a whole number");
    const bool negative = scanner.Minus();
    const int amount = scanner.Number(0, INT_MAX);
    scanner.ExpectEnd();
    return negative ? -amount : amount;
}

double ParseNumber(const std::string& text) {
    return Decimal::Parse(text).ToDouble();
}

// The value's meaning depends on the type: "timewarp" with "3600" is a warp of one hour,
// "crystals" with "50" is 50 crystals. An unknown type throws, so one such reward fails the
// conversion it is part of.
std::shared_ptr<OfferReward> ReadReward(const std::string& type, const std::string& value) {
    if (type == "cash")
        return std::make_shared<CashReward>(Decimal::Parse(value));
    if (type == "crystals")
        return std::make_shared<CrystalsReward>(ParseInteger(value));
    if (type == "spins")
        return std::make_shared<SpinsReward>(ParseInteger(value));
    if (type == "timewarp")
        return std::make_shared<TimewarpReward>(TimeSpan::FromSeconds(ParseNumber(value)));
    // Both spellings are accepted here, but TypeAndValue writes only the first.
    if (type == "battle_timewarp" || type == "battle_timewrap")
        return std::make_shared<BattleTimewarpReward>(TimeSpan::FromSeconds(ParseNumber(value)));
    for (const int multiplier : BOOST_MULTIPLIERS)
        if (type == BoostType(multiplier))
            return std::make_shared<BoostReward>(multiplier, ParseNumber(value));
    throw Engine::FormatError("Unknown reward type: " + type);
}

// Writes what ReadReward needs to rebuild the reward. For cash that is the multiplier; the
// calculated amount belongs to a player's running offer, not to the catalogue.
std::pair<std::string, Decimal> TypeAndValue(const OfferReward* reward) {
    if (const auto* cash = dynamic_cast<const CashReward*>(reward))
        return {"cash", cash->Multiplier};
    if (const auto* crystals = dynamic_cast<const CrystalsReward*>(reward))
        return {"crystals", crystals->Amount};
    if (const auto* spins = dynamic_cast<const SpinsReward*>(reward))
        return {"spins", spins->Amount};
    if (const auto* warp = dynamic_cast<const TimewarpReward*>(reward))
        return {"timewarp", Decimal(warp->Time.TotalSeconds())};
    if (const auto* warp = dynamic_cast<const BattleTimewarpReward*>(reward))
        return {"battle_timewarp", Decimal(warp->Time.TotalSeconds())};
    if (const auto* boost = dynamic_cast<const BoostReward*>(reward))
        return {BoostType(boost->Multiplier), Decimal(boost->Time)};
    throw Engine::ArgumentError("The reward is of no known kind.");
}

// The slot counts from 0 and the JSON names from 1, so slot 1 reads "rewards2". A price may be
// absent, whereas rewards pass through Required under their JSON name.
std::tuple<OfferPrice, OfferRewards, int> ReadSlot(OfferModel& model, int slot) {
    const char* member = std::array{"rewards1", "rewards2", "rewards3"}[slot];
    return {OfferPriceHelpers::ToOfferPrice(model.Prices[slot].value_or("")),
            ToDataList(Required(model.Rewards[slot], member)), model.ValueIncreases[slot]};
}

// A single offer reads slot 0 alone and ignores whatever the other two hold. Any other offer reads
// all three, so each of them has to have its rewards.
std::shared_ptr<Offer> ReadSlots(OfferModel& model) {
    if (model.Single) {
        const auto offer = std::make_shared<SingleOffer>();
        std::tie(offer->Price, offer->Rewards, offer->ValueIncrease) = ReadSlot(model, 0);
        return offer;
    }
    const auto offer = std::make_shared<MultiOffer>();
    std::tie(offer->Price1, offer->Rewards1, offer->ValueIncrease1) = ReadSlot(model, 0);
    std::tie(offer->Price2, offer->Rewards2, offer->ValueIncrease2) = ReadSlot(model, 1);
    std::tie(offer->Price3, offer->Rewards3, offer->ValueIncrease3) = ReadSlot(model, 2);
    return offer;
}

} // namespace

Engine::Task<std::shared_ptr<OfferReward>> OfferRewardModel::ToData(std::any /*custom*/) {
    co_return ReadReward(Type, Value);
}

auto OfferRewardModel::FromData(std::shared_ptr<OfferReward> data) -> Engine::Task<IDataModel*> {
    const auto [type, value] = TypeAndValue(data.get());
    Type = type;
    Value = value.ToString();
    co_return this;
}

Engine::Task<OfferPointer> OfferModel::ToData(std::any /*custom*/) {
    const auto offer = ReadSlots(*this);
    offer->Id = Guid;
    offer->Active = Active;
    // The document counts in hours and accepts fractions: 1.5 gives 90 minutes.
    offer->Before = TimeSpan::FromHours(ShownBefore);
    offer->Period = TimeSpan::FromHours(Period);
    co_return offer;
}

// The model is reset first, so the slots that a single offer lacks stay absent instead of keeping
// what an earlier conversion left there.
auto OfferModel::FromData(OfferPointer data) -> Engine::Task<IDataModel*> {
    *this = {};
    Guid = data->Id;
    Active = data->Active;
    ShownBefore = data->Before.TotalHours();
    Period = data->Period.TotalHours();
    Single = data->SlotCount() == 1;
    for (int slot = 0; slot < data->SlotCount(); ++slot) {
        Prices[slot] = OfferPriceHelpers::ToIdString(data->GetPrice(slot));
        Rewards[slot] = FromDataList<OfferRewardModel>(data->GetRewards(slot));
        ValueIncreases[slot] = data->GetValueIncrease(slot);
    }
    co_return this;
}

Engine::Task<OfferList> OfferListModel::ToData(std::any /*custom*/) {
    // Designated initializers have to follow the order in which OfferList declares its members,
    // which is not the order of the JSON members. Trifolds is not part of the document and keeps
    // its default, the built-in table.
    co_return OfferList{.StarterPacks = ToDataList(Required(StarterPacks, "starter_pack")),
                        .SortingOffers = ToDataList(Required(SortingOffers, "sorting_offer")),
                        .Minnows = ToDataList(Required(Minnows, "minnows")),
                        .Dolphins = ToDataList(Required(Dolphins, "dolphins")),
                        .Whales = ToDataList(Required(Whales, "whales"))};
}

auto OfferListModel::FromData(OfferList data) -> Engine::Task<IDataModel*> {
    StarterPacks = FromDataList<OfferModel>(data.StarterPacks);
    SortingOffers = FromDataList<OfferModel>(data.SortingOffers);
    Dolphins = FromDataList<OfferModel>(data.Dolphins);
    Minnows = FromDataList<OfferModel>(data.Minnows);
    Whales = FromDataList<OfferModel>(data.Whales);
    co_return this;
}

} // namespace QuillmereGames::Fernhollow::Offers
