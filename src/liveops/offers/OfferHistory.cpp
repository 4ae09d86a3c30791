/*
 * Grades a player by the price tiers in the offer history, using both their sum and the highest
 * one.
 */
#include "liveops/offers/OfferHistory.h"

namespace QuillmereGames::Fernhollow::Offers {

TrifoldTier OfferHistory::GetTrifoldTier() const {
    int sum = 0, most = 0;
    for (const HistoryEntry& entry : History) {
        for (const OfferPrice price : entry.Prices) {
            const int points = OfferPriceHelpers::PriceTier(price);
            sum += points;
            most = std::max(most, points);
        }
    }
    // Points of 4, 4 and 4 sum to 12 and give `Medium`; a single 21 gives `High`.
    if (sum > 40 || most > 20)
        return TrifoldTier::High;
    return sum > 10 || most > 5 ? TrifoldTier::Medium : TrifoldTier::Low;
}

} // namespace QuillmereGames::Fernhollow::Offers
