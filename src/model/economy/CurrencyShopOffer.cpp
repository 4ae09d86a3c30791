/*
 * Hands the price, icon and amount of a shop offer to the engine's field list.
 */
#include "model/economy/CurrencyShopOffer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Currencies {

void CurrencyShopOffer::Describe(Engine::Fields<CurrencyShopOffer>& fields) {
    FIELDS(Cost, Icon, Amount);
}

} // namespace QuillmereGames::Fernhollow::Currencies
