/*
 * Computes upgrade prices from island, item and level numbers, and attaches scene content to a
 * finished island design. A price is a power of ten times one of two rungs: the exponent helpers
 * find where an item starts, and `CalcUpgradePrices` climbs from there. The start production table
 * is shared through `GameLocal`.
 */
#include "model/design/BuildSetDesign.h"

#include "engine/base/Errors.h"
#include "engine/base/Services.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Gameplay {

namespace {

struct StartProductionTable {
    std::map<int, BigNumber> byItem;
};

// Upgrade prices climb a ladder with two rungs to each power of ten.
constexpr Engine::Decimal LOWER_RUNG(15, 1);
constexpr Engine::Decimal UPPER_RUNG = 5;
constexpr int VERY_FIRST_UPGRADE_PRICE = 100;

/// 1 for an island whose first item starts on an upper rung, else 0.
int FirstRung(int tankNr) {
    return tankNr == 1 || (tankNr > 0 && tankNr % 2 == 0) ? 1 : 0;
}

} // namespace

const std::map<int, BigNumber>& BuildSetDesign::StartProduction() {
    return Engine::GameLocal<StartProductionTable>().byItem;
}

void BuildSetDesign::SetStartProduction(std::map<int, BigNumber> production) {
    Engine::GameLocal<StartProductionTable>().byItem = std::move(production);
}

int BuildSetDesign::CalculateFirstPartExponent(int tankNr) {
    if (tankNr == 0)
        return 2;
    // Integer division makes the exponent grow by 5 and 4 in turn: islands 2, 3, 4 and 5 start at
    // 9, 14, 18 and 23.
    return tankNr == 1 ? 4 : 5 * tankNr - tankNr / 2;
}

int BuildSetDesign::CalculatePartExponent(int tankNr, int partNr) {
    // Each next item starts one rung higher. On island 2, item 0 has exponent 9 on the upper rung
    // and item 1 has 10 on the lower.
    return CalculateFirstPartExponent(tankNr) + (FirstRung(tankNr) + partNr) / 2;
}

// Item 0 of island 0 without ad steps starts at exponent 2. It costs 100, then 500, the lower rung
// of 10^3, 5000, the lower rung of 10^4, and 50000.
std::vector<BigNumber> BuildSetDesign::CalcUpgradePrices(int tankNr, int partNr, std::span<const int> adSteps) {
    int exponent = CalculatePartExponent(tankNr, partNr);
    std::vector<BigNumber> prices;
    for (int level = 0; level < UPGRADES_PER_ITEM; ++level) {
        if (std::find(adSteps.begin(), adSteps.end(), level) != adSteps.end()) {
            prices.push_back(BigNumber::ZERO);
        } else if (tankNr == 0 && partNr == 0 && level == 0) {
            prices.emplace_back(VERY_FIRST_UPGRADE_PRICE);
        } else {
            const bool upper = (FirstRung(tankNr) + partNr + level) % 2 == 1;
            // Level 0 is skipped because `CalculatePartExponent` already counts its rung.
            if (!upper && level > 0)
                ++exponent;
            prices.push_back(BigNumber::Pow(10, exponent) * (upper ? UPPER_RUNG : LOWER_RUNG));
        }
    }
    return prices;
}

void BuildSetDesign::InitializeMeta(const BuildSetDesignMeta& meta) {
    // Checked before any write, since the loop below indexes both lists by the same position.
    if (meta.Items.size() != items.size())
        throw Engine::Error("Initializing build set design meta. Meta items count != Design items count");
    name = meta.Title;
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->meta = meta.Items[i];
    metaInitialized = true;
}

} // namespace QuillmereGames::Fernhollow::Gameplay
