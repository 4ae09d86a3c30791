#pragma once

#include "foundations/Singleton.h"
#include "model/economy/SerializedCurrency.h"

#include <map>

namespace QuillmereGames::Fernhollow::Currencies {

/// Owns the definition of the cash, and finds currencies by their id. A currency lasts as long as the scene.
class CurrencyController : public Core::Singleton<CurrencyController> {
public:
    static void Describe(Engine::Fields<CurrencyController>& fields);

    /// Registers the cash and waits for the save. Calling it again does no harm.
    Engine::Task<> Init();
    bool Initialized() const { return initialized; }

    const Currency& Cash() const { return _cash; }

    /// The registered currencies: none before `Init`.
    std::vector<const Currency*> Currencies() const;
    /// The currencies that a new game starts with.
    std::vector<const Currency*> DefaultCurrencies() const { return {&_cash}; }
    /// Null, with an error in the log, for an id that is not registered.
    const Currency* GetCurrency(const std::string& id) const;

    /// The definitions hold no state, so there is nothing to reset.
    void ResetDefaultCurrencies() const {}

private:
    SerializedCurrency _cash;
    std::map<std::string, const Currency*> currencies;
    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow::Currencies
