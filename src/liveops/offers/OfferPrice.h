#pragma once

#include <string>
#include <string_view>

namespace QuillmereGames::Fernhollow::Offers {

/// The store product of one slot of an offer. The names count from 1, the product ids from 0.
enum class OfferPrice {
    Unknown = -1,
    DynamicPrice1,
    DynamicPrice2,
    DynamicPrice3,
    DynamicPrice4,
    DynamicPrice5,
    DynamicPrice6,
    DynamicPrice7,
    DynamicPrice8,
    DynamicPrice9,
    DynamicPrice10,
    DynamicPrice11,
    DynamicPrice12
};

class OfferPriceHelpers {
public:
    /// `Unknown` for anything but "dynamic_offer_0" to "dynamic_offer_11".
    static OfferPrice ToOfferPrice(std::string_view id);
    static std::string ToIdString(OfferPrice price);
    /// The spend points that buying at this price counts for.
    static int PriceTier(OfferPrice price);
};

} // namespace QuillmereGames::Fernhollow::Offers
