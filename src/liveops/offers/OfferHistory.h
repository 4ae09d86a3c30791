#pragma once

#include "engine/base/DateTime.h"
#include "liveops/offers/OfferList.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Offers {

/// One offer that has been started for the player.
struct HistoryEntry {
    /// Needs an offer.
    Engine::DateTime EndTime() const { return StartTime + Offer->Period; }

    /// In UTC.
    Engine::DateTime StartTime;
    bool Purchased = false;
    bool PopupShown = false;
    /// Each slot's cash reward; empty for a trifold offer.
    std::vector<BigNumber> Cash;
    /// Null once the offer has left the catalogue.
    OfferPointer Offer;
    /// What each slot was bought for, or `Unknown`.
    std::vector<OfferPrice> Prices;
};

/// One player's way through the offers.
struct OfferHistory {
    TrifoldTier GetTrifoldTier() const;

    /// Oldest first, normal and trifold offers mixed.
    std::vector<HistoryEntry> History;
    /// The positions in `History` of the running offers. Those entries always have an offer.
    std::optional<std::size_t> Active, ActiveTrifold;
    OfferLevel Level = OfferLevel::Unknown;
    /// In UTC. While an offer runs, it still holds the time at which that one became due.
    Engine::DateTime NextOfferTime;
    std::string TrifoldTitle;
};

} // namespace QuillmereGames::Fernhollow::Offers
