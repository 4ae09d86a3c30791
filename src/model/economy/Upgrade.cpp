/*
 * Builds a view of one upgrade ladder, with a pointer to the level in the save and the price of
 * the next step. Buying or watching an ad then raises that saved level directly.
 */
#include "model/economy/Upgrade.h"

#include "model/design/GameDesign.h"
#include "model/economy/BuildSite.h"
#include "model/economy/Currency.h"
#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::Gameplay {

using Runtime::RuntimeData;

template <class Table>
Upgrade Upgrade::OfTable(int& level, const Table& table) {
    // Entry 0 is the starting level, so a table of 5 entries ends at level 4.
    Upgrade upgrade(level, static_cast<int>(table.size()) - 1);
    // Each entry holds the price of reaching it. On a completed ladder this is the last entry's
    // price, which `CostsCash` and `CostsAd` disregard.
    upgrade.nextPrice = table.at(upgrade.NextLevel()).price;
    return upgrade;
}

Upgrade Upgrade::OfGenerator() {
    return OfTable(RuntimeData::Instance().Levels().GeneratorLevel, GameDesign::CURRENCY_GENERATOR);
}

Upgrade Upgrade::OfOfflineTime() {
    return OfTable(RuntimeData::Instance().Levels().OfflineTimeLevel, GameDesign::OFFLINE_CASH_TIME());
}

Upgrade Upgrade::OfOfflineRate() {
    return OfTable(RuntimeData::Instance().Levels().OfflineProductionLevel, GameDesign::OFFLINE_CASH_FRACTION());
}

Upgrade Upgrade::OfItem(const BuildSite& site) {
    // Unlike the tables above, an item's prices go by the level that is left.
    const auto& prices = site.Design().UpgradeCosts();
    // Three prices make levels 0 to 3, and the price at index 0 buys level 1. At level 3 there is
    // no price left to read.
    Upgrade upgrade(site.Record().ItemsUpgrade.at(site.Design().Id()), static_cast<int>(prices.size()));
    if (!upgrade.Completed())
        upgrade.nextPrice = prices.at(upgrade.Level());
    return upgrade;
}

bool Upgrade::Buy(const Currencies::Currency& cash) && {
    // The kind is checked before spending, so a refused purchase costs nothing. Raising the level
    // makes `nextPrice` outdated, hence the call on a temporary only.
    if (!CostsCash() || !cash.Spend(nextPrice))
        return false;
    ++*level;
    return true;
}

bool Upgrade::GrantForAd() && {
    if (!CostsAd())
        return false;
    ++*level;
    return true;
}

} // namespace QuillmereGames::Fernhollow::Gameplay
