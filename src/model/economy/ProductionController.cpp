/*
 * Waits for the boosts, then adds income to each registered currency at a fixed period. Frame time
 * collects in a timer, and one `Update` pays at most one period.
 */
#include "model/economy/ProductionController.h"

#include "engine/scene/Fields.h"
#include "model/economy/BoostsController.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"

namespace QuillmereGames::Fernhollow::Production {

COMPONENT(ProductionController);

void ProductionController::Describe(Engine::Fields<ProductionController>& fields) {
    FIELDS(_updateRate);
}

void ProductionController::Start() {
    WaitForEconomy().Forget();
}

Engine::Task<> ProductionController::WaitForEconomy() {
    // The boosts in their turn wait for the currencies.
    co_await Engine::WaitUntil([] {
        const auto* boosts = Boosts::BoostsController::Instance();
        return boosts && boosts->Initialized();
    });
    initialized = true;
}

void ProductionController::Update(float seconds) {
    if (!initialized)
        return;
    // Time before initialization never reaches the timer, so it is not paid here.
    updateTimer += seconds;
    if (updateTimer < _updateRate)
        return;
    for (const Currencies::Currency* currency : Currencies::CurrencyController::Instance().Currencies())
        currency->Add(ProductionHelpers::CalculateBoostedProduction(*currency) * _updateRate);
    // Subtracting instead of zeroing keeps the rest. With a period of 1, a frame of 2.5 seconds
    // pays once and leaves 1.5, so the next frame pays again.
    updateTimer -= _updateRate;
}

} // namespace QuillmereGames::Fernhollow::Production
