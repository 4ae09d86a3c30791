/*
 * Holds plain values that reach the save through `JsonMembers`, which pairs each field with its
 * key. Nothing here ties one flag to another, so code that sets them must keep them consistent.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "foundations/BigNumber.h"

namespace QuillmereGames::Fernhollow::Runtime {

/// The saved flags of the store and its offers. Times are in UTC.
struct PurchaseState {
    int PurchasesCount = 0;
    bool StarterPackActivated = false;
    bool StarterPackPurchased = false;
    Engine::DateTime StarterPackStarted;
    /// Fixed when the offer starts.
    BigNumber StarterPackCash;
    bool FacebookOpened = false;
    bool FacebookClaimed = false;
    Engine::DateTime DailyOfferStarted;
    bool DailyOfferClaimed = false;
    bool RemoveAdsPurchased = false;

    // `self` is deduced, so the same list serves a const object and a mutable one. A field missing
    // from it would not be visited, and a renamed key would no longer match saves already stored.
    static void JsonMembers(auto& self, auto&& member) {
        member("purchases_count", self.PurchasesCount);
        member("starter_pack_activated", self.StarterPackActivated);
        member("starter_pack_purchased", self.StarterPackPurchased);
        member("starter_pack_started", self.StarterPackStarted);
        member("starter_pack_cash", self.StarterPackCash);
        member("facebook_opened", self.FacebookOpened);
        member("facebook_claimed", self.FacebookClaimed);
        member("daily_offer_started", self.DailyOfferStarted);
        member("daily_offer_claimed", self.DailyOfferClaimed);
        member("remove_ads_purchased", self.RemoveAdsPurchased);
    }
};

} // namespace QuillmereGames::Fernhollow::Runtime
