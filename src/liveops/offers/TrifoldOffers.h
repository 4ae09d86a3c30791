#pragma once

#include "liveops/offers/Offer.h"

#include <map>

namespace QuillmereGames::Fernhollow::Offers {

/// How much the player has spent on offers.
enum class TrifoldTier { Low, Medium, High };

/// The built-in offers that run beside the catalogue's, one for each tier.
class TrifoldOffers {
public:
    using Table = std::map<TrifoldTier, std::vector<std::shared_ptr<const MultiOffer>>>;

    static const Table& Get();
    /// Null when no trifold offer has this id.
    static std::shared_ptr<const MultiOffer> Find(const std::string& id);
};

} // namespace QuillmereGames::Fernhollow::Offers
