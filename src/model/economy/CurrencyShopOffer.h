#pragma once

#include "foundations/SerializedBigNumber.h"

#include <memory>

namespace QuillmereGames::Fernhollow::Engine {
class Sprite;
template <class T>
class Fields;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::Currencies {

/// A fixed amount of a currency for crystals, as content sets it.
struct CurrencyShopOffer {
    static void Describe(Engine::Fields<CurrencyShopOffer>& fields);

    int Cost = 0; ///< Crystals.
    std::shared_ptr<Engine::Sprite> Icon;
    SerializedBigNumber Amount;
};

} // namespace QuillmereGames::Fernhollow::Currencies
