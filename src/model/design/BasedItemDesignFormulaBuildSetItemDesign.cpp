/*
 * Works out an item's stage prices by scaling the leading entries of a base cost list with a
 * rising or falling multiplier. The constructor checks the stage count, then hands the prices to
 * the base class.
 */
#include "model/design/BasedItemDesignFormulaBuildSetItemDesign.h"

#include "engine/base/Errors.h"

#include <fmt/core.h>

#include <span>

namespace QuillmereGames::Fernhollow::Gameplay {

namespace {

// The step divides by the number of costs, not by one less, so the end value is left out. Four
// costs from 1 to 3 give a step of 0.5 and multipliers 1, 1.5, 2 and 2.5.
std::vector<BigNumber> Scaled(std::span<const BigNumber> baseCosts, const BigNumber& start, const BigNumber& end) {
    const BigNumber step = (end - start) / baseCosts.size();
    BigNumber multiplier = start;
    std::vector<BigNumber> costs;
    costs.reserve(baseCosts.size());
    for (const BigNumber& baseCost : baseCosts) {
        costs.push_back(baseCost * multiplier);
        multiplier += step;
    }
    return costs;
}

} // namespace

BasedItemDesignFormulaBuildSetItemDesign::BasedItemDesignFormulaBuildSetItemDesign(
    const std::vector<BigNumber>& baseCosts, int id, BigNumber production, const BigNumber& startMultiplier,
    const BigNumber& endMultiplier, std::vector<BigNumber> upgradeCosts, int stagesCount,
    std::vector<ItemRequirement> requirements, std::string requirementsText)
    : BuildSetItemDesign(id, std::move(production), std::move(upgradeCosts), stagesCount, std::move(requirements),
                         std::move(requirementsText)) {
    // This must come before `first`, which is undefined past the end of the list. Refusing counts
    // below 1 also keeps `Scaled` from dividing by zero.
    if (stagesCount < 1 || stagesCount > std::ssize(baseCosts))
        throw Engine::ArgumentError(
            fmt::format("stagesCount, Part {0} has invalid stages count. Expected <= {1} Actual = {2}", id,
                        baseCosts.size(), stagesCount));
    // The list is cut before scaling, so the step depends on this item's stages and not on the
    // curve's length.
    SetBuildCosts(Scaled(std::span(baseCosts).first(stagesCount), startMultiplier, endMultiplier));
}

} // namespace QuillmereGames::Fernhollow::Gameplay
