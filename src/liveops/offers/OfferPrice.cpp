/*
 * Maps store products to their ids and spend points. The enum's number is both the suffix of the
 * id and the index into the points, so DynamicPrice4 is "dynamic_offer_3" and counts 18.
 */
#include "liveops/offers/OfferPrice.h"

#include <array>

namespace QuillmereGames::Fernhollow::Offers {

namespace {

// Has one entry for each product, in the order of the enum. ToOfferPrice also takes the number of
// products from its length.
constexpr std::array SPEND_POINTS{2, 5, 10, 18, 50, 1, 3, 7, 15, 12, 30, 25};

bool IsProduct(OfferPrice price) {
    return price >= OfferPrice::DynamicPrice1 && price <= OfferPrice::DynamicPrice12;
}

} // namespace

OfferPrice OfferPriceHelpers::ToOfferPrice(std::string_view id) {
    for (int value = 0; value < std::ssize(SPEND_POINTS); ++value)
        if (id == ToIdString(OfferPrice(value)))
            return OfferPrice(value);
    return OfferPrice::Unknown;
}

std::string OfferPriceHelpers::ToIdString(OfferPrice price) {
    return IsProduct(price) ? "dynamic_offer_" + std::to_string(static_cast<int>(price)) : "unknown";
}

int OfferPriceHelpers::PriceTier(OfferPrice price) {
    return IsProduct(price) ? SPEND_POINTS[static_cast<int>(price)] : 0;
}

} // namespace QuillmereGames::Fernhollow::Offers
