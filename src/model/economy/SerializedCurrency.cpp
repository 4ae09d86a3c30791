/*
 * Hands the id, the icons and the starting amount of a currency to the engine's field list, which
 * `SerializedCurrency` otherwise only reads.
 */
#include "model/economy/SerializedCurrency.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Currencies {

void SerializedCurrency::Describe(Engine::Fields<SerializedCurrency>& fields) {
    FIELDS(_id, _icon, _offlineTimeIcon, _timewarpButtonIcon, _offlineProductionIcon, _defaultAmount);
}

} // namespace QuillmereGames::Fernhollow::Currencies
