/*
 * Three components whose actions change the running game directly: one multiplies the cash
 * balance, one adds season pass stars and one sets the global time scale.
 */
#include "devtools/Cheats.h"

#include "engine/async/Time.h"
#include "engine/scene/Fields.h"
#include "foundations/SaturatingAdd.h"
#include "liveops/seasonpass/StarsManager.h"
#include "model/economy/CurrencyController.h"

namespace QuillmereGames::Fernhollow::DevTools {

namespace {
constexpr int CASH_FACTOR = 1000;
}

COMPONENT(DebugCurrencyAdd);
COMPONENT(DebugAddStars);
COMPONENT(SpeedUp);

void DebugCurrencyAdd::Describe(Engine::Fields<DebugCurrencyAdd>& fields) {
    FIELDS(_currencyType);
    ACTIONS(Add);
}

// Multiplies and does not add, so a balance of 5 becomes 5000 and then 5000000, while a balance of
// 0 stays 0.
void DebugCurrencyAdd::Add() {
    if (_currencyType != CurrencyType::CASH)
        throw Engine::ArgumentError("The currency type is out of range: only the cash can be multiplied.");
    const Currencies::Currency& cash = Currencies::CurrencyController::Instance().Cash();
    cash.SetBalance(cash.Balance() * BigNumber(CASH_FACTOR));
}

void DebugAddStars::Describe(Engine::Fields<DebugAddStars>& fields) {
    ACTIONS(AddStars);
}

void DebugAddStars::AddStars(int count) {
    const Engine::Ref<SeasonPass::StarsManager> stars = SeasonPass::StarsManager::Instance();
    // A plain sum could overflow with a large count.
    stars->SetStars(SaturatingAdd(stars->Stars(), count));
}

void SpeedUp::Describe(Engine::Fields<SpeedUp>& fields) {
    ACTIONS(SpeedUpTime10X, SpeedUpTime5X, SpeedUpTime2X);
}

// All three toggles write the same scale, so the last call wins: 10X on and then 2X on leaves a
// scale of 2.
void SpeedUp::SpeedUpTime10X(bool on) {
    Engine::Time::SetScale(on ? 10 : 1);
}

void SpeedUp::SpeedUpTime5X(bool on) {
    Engine::Time::SetScale(on ? 5 : 1);
}

void SpeedUp::SpeedUpTime2X(bool on) {
    Engine::Time::SetScale(on ? 2 : 1);
}

} // namespace QuillmereGames::Fernhollow::DevTools
