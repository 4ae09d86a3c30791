/*
 * Tracks the stage of one part and works out production and prices from its design. The
 * calculations only look ahead from the current stage; SetStage is what moves it and announces a
 * finished part.
 */
#include "world/scene/vehicles/VehiclePartModel.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Data {

void VehiclePartModel::SetStage(int value) {
    stage = value;
    // The event fires on each call that sets the last stage, even if the part was already there.
    if (IsFinished())
        OnPartFinished.Invoke();
}

void VehiclePartModel::ResetProgress() {
    UpgradeLevel = 0;
    SetStage(0);
}

BigNumber VehiclePartModel::ProductionOf(int stages) const {
    const BigNumber plain = design->Production() * stages;
    // Level 1 reads entry 0, hence the minus one. An entry of 0.5 would turn 100 into 150.
    return UpgradeLevel > 0 ? plain + plain * UPGRADE_PERCENTAGE.at(UpgradeLevel - 1) : plain;
}

BigNumber VehiclePartModel::CalculateAddedProduction(int amount) const {
    return ProductionOf(std::min(amount, StagesLeft()));
}

BigNumber VehiclePartModel::CalculateBuildCost(int amount) const {
    try {
        BigNumber total;
        // At stage 3 of 5, an amount of 10 adds up only the costs at 3 and 4.
        for (int step = 0; step < std::min(amount, StagesLeft()); ++step)
            total += design->BuildCosts().at(stage + step);
        return total;
    } catch (const std::exception&) {
        Engine::Log::Error(Name() + " build parts broke.");
        return {};
    }
}

// With next costs of 10, 20 and 40, money of 35 buys 2 stages and becomes 30, while money of 5
// buys none and becomes 10. When all remaining stages are affordable, it becomes their total.
int VehiclePartModel::CalculateBuildAmount(BigNumber& money) const {
    BigNumber total;
    int stages = 0;
    for (; stages < StagesLeft(); ++stages) {
        const BigNumber withNext = total + design->BuildCosts().at(stage + stages);
        if (withNext > money) {
            money = stages == 0 ? withNext : total;
            return stages;
        }
        total = withNext;
    }
    money = total;
    return stages;
}

} // namespace QuillmereGames::Fernhollow::Data
