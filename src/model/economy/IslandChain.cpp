/*
 * Decides from the saved progress, the designed prices and the cash balance which islands are
 * open. `Unlock` relies on `CanUnlock` for all conditions and then only sets a flag in the save.
 */
#include "model/economy/IslandChain.h"

#include "model/design/GameDesign.h"
#include "model/economy/CurrencyController.h"
#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::Gameplay::IslandChain {

using Currencies::CurrencyController;
using Runtime::RuntimeData;

bool IsUnlocked(int id) {
    const auto record = RuntimeData::Instance().Progress().GetSet(id, false);
    // The lookup creates no record, so it may be null. A zero price opens the island even then,
    // and still does after a prestige clears `Purchased`.
    return (record && record->Purchased) || GameDesign::BUILD_SETS().at(id)->PriceCash().IsZero();
}

bool PreviousUnlocked(int id) {
    // The first island and ids past the end have no predecessor to check; island 3 asks about
    // island 2.
    return id <= 0 || id >= std::ssize(GameDesign::BUILD_SETS()) || IsUnlocked(id - 1);
}

bool CanUnlock(int id) {
    return !IsUnlocked(id) && PreviousUnlocked(id) &&
           CurrencyController::Instance().Cash().Balance() >= GameDesign::BUILD_SETS().at(id)->PriceCash();
}

bool Unlock(int id) {
    if (!CanUnlock(id))
        return false;
    RuntimeData::Instance().Progress().GetSet(id, true)->Purchased = true;
    return true;
}

BigNumber GetNextLevelPrice() {
    for (const auto& island : GameDesign::BUILD_SETS())
        if (!IsUnlocked(island->Id()))
            return island->PriceCash();
    return BigNumber::ZERO;
}

float Nearness(const BigNumber& price) {
    const BigNumber balance = CurrencyController::Instance().Cash().Balance();
    // Comparing first also keeps a zero price out of the division. A balance of 25 against a price
    // of 100 gives 0.25.
    return balance >= price ? 1 : (balance / price).ToDecimal().ToFloat();
}

} // namespace QuillmereGames::Fernhollow::Gameplay::IslandChain
