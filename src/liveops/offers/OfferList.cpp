/*
 * Chooses the offer a player gets next and resolves ids to offers. OfferAfter sends a newcomer to
 * a starter pack when that is enabled, a player in a rotation segment through that segment's
 * active offers, and everyone else to a sorting offer. Starter and sorting offers are picked by an
 * index from the remote configuration, while the rotation depends on the previous offer. The lists
 * are only read, so choosing leaves the catalogue as it was.
 */
#include "liveops/offers/OfferList.h"

#include "analytics/RemoteConfig.h"
#include "engine/base/Errors.h"

#include <fmt/core.h>

#include <algorithm>

namespace QuillmereGames::Fernhollow::Offers {

namespace {

constexpr const char* STARTER_PACK_KEY = "offers_starter_pack";
constexpr const char* SORTING_OFFER_KEY = "offers_sorting_offer";

OfferPointer FindIn(const std::vector<OfferPointer>& offers, const std::string& id) {
    const auto found = std::find_if(offers.begin(), offers.end(), [&](const auto& offer) { return offer->Id == id; });
    return found == offers.end() ? nullptr : *found;
}

// With 3 offers only the indexes 0 to 2 pass; -1 and 3 both throw.
OfferPointer ChosenRemotely(const std::vector<OfferPointer>& offers, const char* key) {
    const int index = Database::RemoteConfig::Instance().Fetch<int>(key);
    if (index < 0 || index >= std::ssize(offers))
        throw Engine::ArgumentError(fmt::format("{} is {}, but its list has {} offers.", key, index, offers.size()));
    return offers[index];
}

// Takes the list by value, because the inactive offers are erased from it. With A, B and C of
// which B is inactive, A is followed by C, and C wraps round to A. A previous offer that is not
// among the active ones also leads to A. The match compares pointers, not ids, so a second object
// with the same id is not found.
OfferPointer NextInRotation(std::vector<OfferPointer> offers, const OfferPointer& previous) {
    std::erase_if(offers, [](const auto& offer) { return !offer->Active; });
    if (offers.empty())
        throw Engine::InvalidOperationError("The player's segment has no active offer.");
    const auto found = std::find(offers.begin(), offers.end(), previous);
    return found == offers.end() || found + 1 == offers.end() ? offers.front() : *(found + 1);
}

} // namespace

OfferPointer OfferList::Find(const std::string& id) const {
    for (const auto* offers : {&StarterPacks, &SortingOffers, &Dolphins, &Minnows, &Whales})
        if (auto offer = FindIn(*offers, id))
            return offer;
    return TrifoldOffers::Find(id);
}

bool OfferList::IsStarterPack(const Offer& offer) const {
    return FindIn(StarterPacks, offer.Id) != nullptr;
}

bool OfferList::IsSortingOffer(const Offer& offer) const {
    return FindIn(SortingOffers, offer.Id) != nullptr;
}

bool OfferList::StarterPackEnabled() {
    return Database::RemoteConfig::Instance().Fetch<int>(STARTER_PACK_KEY) != -1;
}

OfferPointer OfferList::OfferAfter(const OfferPointer& previous, OfferLevel level) const {
    if (!previous || level == OfferLevel::Unknown) {
        if (StarterPackEnabled())
            return ChosenRemotely(StarterPacks, STARTER_PACK_KEY);
    } else if (const auto* segment = Segment(level); segment && !IsStarterPack(*previous)) {
        return NextInRotation(*segment, previous);
    }
    // Reached when the starter pack is disabled, right after a starter pack at any known level,
    // and at levels without a rotation.
    return ChosenRemotely(SortingOffers, SORTING_OFFER_KEY);
}

const std::vector<OfferPointer>* OfferList::Segment(OfferLevel level) const {
    switch (level) {
    case OfferLevel::Minnow:
        return &Minnows;
    case OfferLevel::Dolphin:
        return &Dolphins;
    case OfferLevel::Whale:
        return &Whales;
    default:
        return nullptr;
    }
}

} // namespace QuillmereGames::Fernhollow::Offers
