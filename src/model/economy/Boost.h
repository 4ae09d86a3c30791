#pragma once

#include "engine/base/TimeSpan.h"
#include "model/economy/Currency.h"

namespace QuillmereGames::Fernhollow::Engine {
template <class T>
class Fields;
}

namespace QuillmereGames::Fernhollow::Boosts {

/// One kind of timed multiplier of a currency's production. `BoostHelpers` knows what the player has of it.
class Boost {
public:
    static void Describe(Engine::Fields<Boost>& fields);

    unsigned Id() const { return static_cast<unsigned>(_multiplier); }
    Engine::Decimal Multiplier() const { return _multiplier; }
    Engine::TimeSpan Duration() const { return Engine::TimeSpan::FromSeconds(_duration); }
    std::shared_ptr<Engine::Sprite> Icon() const { return _icon; }

    /// Null until the boost's collection is initialised.
    const Currencies::Currency* Currency() const { return currency; }
    void SetCurrency(const Currencies::Currency* boosted) { currency = boosted; }

private:
    std::shared_ptr<Engine::Sprite> _icon;
    int _multiplier = 0;
    float _duration = 0;
    const Currencies::Currency* currency = nullptr;
};

} // namespace QuillmereGames::Fernhollow::Boosts
