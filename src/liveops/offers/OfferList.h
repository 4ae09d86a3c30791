#pragma once

#include "analytics/OfferLevel.h"
#include "liveops/offers/TrifoldOffers.h"

namespace QuillmereGames::Fernhollow::Offers {

using OfferPointer = std::shared_ptr<const Offer>;

/// The catalogue of offers, and the order in which a player meets them.
struct OfferList {
    /// Null when neither the catalogue nor the trifold table has the id.
    OfferPointer Find(const std::string& id) const;

    bool IsStarterPack(const Offer& offer) const;
    bool IsSortingOffer(const Offer& offer) const;

    /// What follows `previous`, which may be null, for a player of this segment. When nothing can, because the segment
    /// has no active offer or a remote index is unset or outside its list, it is an `Engine::Error` that says why.
    OfferPointer OfferAfter(const OfferPointer& previous, OfferLevel level) const;

    /// Whether the remote configuration names a starter pack.
    static bool StarterPackEnabled();

    std::vector<OfferPointer> StarterPacks, SortingOffers, Minnows, Dolphins, Whales;
    const TrifoldOffers::Table* Trifolds = &TrifoldOffers::Get();

private:
    /// Null for the levels before the rotations.
    const std::vector<OfferPointer>* Segment(OfferLevel level) const;
};

} // namespace QuillmereGames::Fernhollow::Offers
