/*
 * Prepares the cash boosts once the currencies are ready and finds a collection by its currency.
 * `Start` only launches the wait, so other components may run before the boosts are there and have
 * to check `Initialized`.
 */
#include "model/economy/BoostsController.h"

#include "engine/scene/Fields.h"
#include "model/economy/CurrencyController.h"

namespace QuillmereGames::Fernhollow::Boosts {

COMPONENT(BoostsController);

void BoostsController::Describe(Engine::Fields<BoostsController>& fields) {
    FIELDS(_cashBoosts);
}

const BoostCollection* BoostsController::GetBoosts(const Currencies::Currency& currency) const {
    // Matches by address, so it takes the registered currency object itself and not a copy of it.
    for (const BoostCollection* collection : boosts)
        if (collection->Currency() == &currency)
            return collection;
    return nullptr;
}

const BoostCollection* BoostsController::GetBoosts(const std::string& id) const {
    for (const BoostCollection* collection : boosts)
        if (const auto* currency = collection->Currency(); currency && currency->Id() == id)
            return collection;
    return nullptr;
}

void BoostsController::Start() {
    WaitForCurrencies().Forget();
}

Engine::Task<> BoostsController::WaitForCurrencies() {
    co_await Engine::WaitUntil([] {
        const auto* currencies = Engine::Scene::FindCached<Currencies::CurrencyController>();
        return currencies && currencies->Initialized();
    });
    // `Init` looks the currency up, so it has to follow the wait. The flag is raised last, when
    // the collection is complete and listed.
    _cashBoosts.Init();
    boosts.push_back(&_cashBoosts);
    initialized = true;
}

} // namespace QuillmereGames::Fernhollow::Boosts
