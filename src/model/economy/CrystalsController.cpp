/*
 * Keeps the crystal count in the save and funnels credits and spending through `ChangeBalance`,
 * which limits the result to the range of `int`. `Init` waits for the save, and the balance
 * accessors depend on the flag it sets.
 */
#include "model/economy/CrystalsController.h"

#include "analytics/AnalyticsManager.h"
#include "engine/scene/Fields.h"
#include "model/state/RuntimeData.h"

#include <climits>

namespace QuillmereGames::Fernhollow::Currencies {

using Analytics::AnalyticsManager;
using Runtime::RuntimeData;

COMPONENT(CrystalsController);

Engine::Task<> CrystalsController::Init() {
    co_await Engine::WaitUntil([] { return RuntimeData::Instance().Initialized(); });
    initialized = true;
}

int CrystalsController::Balance() const {
    return initialized ? RuntimeData::Instance().Currencies().Crystals : 0;
}

void CrystalsController::SetBalance(int balance) {
    if (initialized)
        RuntimeData::Instance().Currencies().Crystals = balance;
}

void CrystalsController::AddCrystals(int amount, const std::string& description) {
    // Reported before the change, so analytics receives the balance as it was beforehand.
    AnalyticsManager::Instance().OnCrystalsAdded(Balance(), amount, description);
    ChangeBalance(amount);
}

bool CrystalsController::SpendCrystals(int amount, const std::string& description) {
    if (Balance() < amount)
        return false;
    AnalyticsManager::Instance().OnCrystalsSpent(Balance(), amount, description);
    // Widened before the negation, because the lowest `int` has no positive counterpart.
    ChangeBalance(-std::int64_t(amount));
    return true;
}

void CrystalsController::ChangeBalance(std::int64_t change) {
    // The sum is taken in 64 bits: 2,147,483,000 plus 1,000 stops at 2,147,483,647 and does not
    // overflow.
    SetBalance(static_cast<int>(std::clamp<std::int64_t>(Balance() + change, INT_MIN, INT_MAX)));
}

} // namespace QuillmereGames::Fernhollow::Currencies
