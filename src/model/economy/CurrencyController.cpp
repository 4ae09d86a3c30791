/*
 * Registers the cash under its id, then reports ready only once the save has loaded. Lookups by id
 * and the list of currencies both read the map that `Init` fills, so they already work while
 * `Initialized` is still false.
 */
#include "model/economy/CurrencyController.h"

#include "engine/scene/Fields.h"
#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::Currencies {

COMPONENT(CurrencyController);

void CurrencyController::Describe(Engine::Fields<CurrencyController>& fields) {
    FIELDS(_cash);
}

Engine::Task<> CurrencyController::Init() {
    // Writing by key makes a repeated call replace the same entry. The pointer is to a member, so
    // it must not outlive this controller.
    currencies[_cash.Id()] = &_cash;
    co_await Engine::WaitUntil([] {
        const auto* save = Engine::Scene::FindCached<Runtime::RuntimeData>();
        return save && save->Initialized();
    });
    initialized = true;
}

std::vector<const Currency*> CurrencyController::Currencies() const {
    std::vector<const Currency*> registered;
    registered.reserve(currencies.size());
    // The map yields the currencies in the order of their ids, not of registration.
    for (const auto& [id, currency] : currencies)
        registered.push_back(currency);
    return registered;
}

const Currency* CurrencyController::GetCurrency(const std::string& id) const {
    const auto found = currencies.find(id);
    if (found != currencies.end())
        return found->second;
    Engine::Log::Error("No currency with name " + id);
    return nullptr;
}

} // namespace QuillmereGames::Fernhollow::Currencies
