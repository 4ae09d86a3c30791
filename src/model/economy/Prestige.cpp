/*
 * Counts finished items, turns them into a higher multiplier and restarts the saved game with it.
 * `Apply` works in a strict order, because the new multiplier depends on the very progress that it
 * then clears. Crystals and boosts are not touched here.
 */
#include "model/economy/Prestige.h"

#include "foundations/SaturatingAdd.h"
#include "model/design/GameDesign.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "model/state/RuntimeData.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Gameplay::Prestige {

using Currencies::CurrencyController;
using Production::ProductionHelpers;
using Runtime::RuntimeData;

// An item counts only when its saved progress equals its number of stages. Islands without a
// record add nothing, and none is created for them.
int GetFinishedItemsCount() {
    int count = 0;
    for (const auto& island : GameDesign::BUILD_SETS())
        if (const auto record = RuntimeData::Instance().Progress().GetSet(island->Id(), false))
            for (const auto& item : island->Items())
                count += record->GetItemProgress(item->Id()) == item->StagesCount() ? 1 : 0;
    return count;
}

// Looks only at the very last item, so it needs at least one island, with at least one item in it.
// `Apply` does not ask for this: any finished item is enough there.
bool IsOffered() {
    const auto& island = *GameDesign::BUILD_SETS().back();
    const auto& item = *island.Items().back();
    const auto record = RuntimeData::Instance().Progress().GetSet(island.Id(), false);
    return record && record->GetItemProgress(item.Id()) == item.StagesCount();
}

Engine::Decimal CurrentMultiplier() {
    return ProductionHelpers::GetPrestige(CurrencyController::Instance().Cash());
}

Engine::Decimal NextMultiplier() {
    // The gain is added to the current multiplier, not multiplied with it: five finished items add
    // five times `GAIN_PER_ITEM`.
    return CurrentMultiplier() + CalculateNextPrestige(GetFinishedItemsCount());
}

bool Apply() {
    if (GetFinishedItemsCount() == 0)
        return false;

    auto& cash = CurrencyController::Instance().Cash();
    // Must run before the progress is cleared below, or the count of finished items would be zero
    // and the gain lost.
    ProductionHelpers::SetPrestige(cash, NextMultiplier());
    ProductionHelpers::ResetBaseProduction(cash);
    cash.SetBalance(cash.DefaultAmount());

    auto& levels = RuntimeData::Instance().Levels();
    levels.PrestigeTime = SaturatingAdd(levels.PrestigeTime, 1);
    levels.GeneratorLevel = levels.OfflineProductionLevel = levels.OfflineTimeLevel = levels.OpenedBuildSet = 0;

    for (const auto& island : GameDesign::BUILD_SETS()) {
        if (const auto record = RuntimeData::Instance().Progress().GetSet(island->Id(), false)) {
            // Filling keeps the length of the lists, so each item still has its entry.
            std::ranges::fill(record->ItemsProgress, 0);
            std::ranges::fill(record->ItemsUpgrade, 0);
            record->Purchased = false;
        }
    }
    return true;
}

} // namespace QuillmereGames::Fernhollow::Gameplay::Prestige
