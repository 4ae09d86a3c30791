/*
 * Builds an island's items from the shared table: `MakeItems` scales each row by the island's
 * number and gathers its prices and requirements, and `MakeItem` picks the class for the row's
 * curve. Items are made in table order, because a requirement points at an item made earlier.
 */
#include "model/design/IslandDesign.h"

#include "engine/base/Errors.h"
#include "model/design/BasedItemDesignFormulaBuildSetItemDesign.h"
#include "model/design/IslandTable.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Gameplay {

namespace {

using IslandTable::FIRST_ISLAND_NEEDS;
using IslandTable::ITEMS;

constexpr int LAST_ITEM = std::ssize(ITEMS) - 1;

/// Makes an item of the class that belongs to `curve`.
template <CostCurve CANDIDATE = CostCurve::First>
std::shared_ptr<BuildSetItemDesign> MakeItem(CostCurve curve, const auto&... arguments) {
    // Tries the curves in order until one matches: `Third` fails against `First` and `Second`,
    // then gets its own class. `Tenth` ends the search without a comparison, so a curve added
    // after it would be built as `Tenth` unless this condition names the new last one.
    if constexpr (CANDIDATE != CostCurve::Tenth) {
        if (curve != CANDIDATE)
            return MakeItem<static_cast<CostCurve>(static_cast<int>(CANDIDATE) + 1)>(curve, arguments...);
    }
    return std::make_shared<CurveItemDesign<CANDIDATE>>(arguments...);
}

const BigNumber& StartProductionOf(int item) {
    const auto found = BuildSetDesign::StartProduction().find(item);
    if (found == BuildSetDesign::StartProduction().end())
        throw Engine::ArgumentError(
            fmt::format("The construction settings have no start production for item {}.", item));
    return found->second;
}

std::vector<ItemRequirement> RequirementsOf(int island, int item, const BuildSetDesign::ItemList& earlierItems) {
    std::vector<ItemRequirement> requirements;
    if (item == LAST_ITEM) {
        for (const auto& earlier : earlierItems)
            requirements.push_back({earlier.get(), earlier->StagesCount()});
        return requirements;
    }
    // Item 1 needs 100 stages of item 0 on the first island but 200 on the others. From item 5 on,
    // the main table applies to every island.
    const bool eased = island == 0 && item < std::ssize(FIRST_ISLAND_NEEDS);
    for (const auto& need : eased ? FIRST_ISLAND_NEEDS[item] : ITEMS[item].needs) {
        // An unused place reads as item 0 with 0 stages. For the very first item the list is still
        // empty, so `at` would throw on it.
        if (need.stages > 0)
            requirements.push_back({earlierItems.at(need.item).get(), need.stages});
    }
    return requirements;
}

BuildSetDesign::ItemList MakeItems(int island, std::span<const int> upgradeAdSteps) {
    // The first island has exponent 0, so its scales are 1. The third gets 920 * 920 = 846,400 and
    // 1520 * 1520 = 2,310,400.
    const BigNumber startScale = BigNumber::Pow(IslandTable::START_GROWTH, island);
    const BigNumber endScale = BigNumber::Pow(IslandTable::END_GROWTH, island);
    BuildSetDesign::ItemList items;
    for (int id = 0; id <= LAST_ITEM; ++id) {
        const IslandTable::Item& row = ITEMS[id];
        items.push_back(MakeItem(row.curve, id, StartProductionOf(id) * startScale, row.startMultiplier * startScale,
                                 row.endMultiplier * endScale,
                                 BuildSetDesign::CalcUpgradePrices(island, id, upgradeAdSteps), row.stages,
                                 RequirementsOf(island, id, items), id == LAST_ITEM ? "All max" : ""));
    }
    return items;
}

} // namespace

IslandDesign::IslandDesign(int id, std::span<const int> upgradeAdSteps)
    : BuildSetDesign(id, MakeItems(id, upgradeAdSteps), BigNumber(IslandTable::UNLOCK_PRICES[id])) {}

} // namespace QuillmereGames::Fernhollow::Gameplay
