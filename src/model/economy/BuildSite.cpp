/*
 * Joins an item's design, which holds costs and requirements, with the saved record, which holds
 * the number of stages built. Progress is read from the record at each call, so changes made
 * elsewhere show at once. `Build` ties the rest together: it checks the state, prices the stages,
 * spends the money and stores the progress.
 */
#include "model/economy/BuildSite.h"

#include "engine/base/Log.h"
#include "model/economy/Currency.h"
#include "model/economy/ProductionHelpers.h"
#include "model/state/BuildProgressState.h"

#include <algorithm>
#include <numeric>

namespace QuillmereGames::Fernhollow::Gameplay {

int BuildSite::Progress() const {
    return record->GetItemProgress(design->Id());
}

bool BuildSite::IsMet(const ItemRequirement& requirement) const {
    return record->GetItemProgress(requirement.item->Id()) >= requirement.stages;
}

bool BuildSite::RequirementsMet() const {
    return std::ranges::all_of(design->Requirements(), [this](const auto& requirement) { return IsMet(requirement); });
}

BuildItemState BuildSite::GetState() const {
    // Comes before the requirements, so a completed item stays finished whatever they say.
    if (Finished())
        return BuildItemState::Finished;
    return RequirementsMet() ? BuildItemState::Unlocked : BuildItemState::Locked;
}

int BuildSite::GetStepsAvailable(const BigNumber& balance) const {
    const auto& costs = design->BuildCosts();
    BigNumber total;
    int steps = 0;
    // Adds up costs until the balance is passed: for 10, 20 and 30 with a balance of 35, the
    // totals 10 and 30 fit and 60 does not, giving 2. A result of 1 does not prove that the stage
    // is affordable.
    for (size_t stage = Progress(); stage < costs.size() && (total += costs[stage]) <= balance; ++stage)
        ++steps;
    return std::max(steps, 1);
}

std::optional<BigNumber> BuildSite::CalculateBuildPrice(int amount) const {
    const auto& costs = design->BuildCosts();
    const int first = Progress(), count = std::min(amount, ProgressLeft());
    if (first < 0 || count < 0 || first + count > std::ssize(costs)) {
        Engine::Log::Error(design->Name() + " build parts broke.");
        return std::nullopt;
    }
    return std::accumulate(costs.begin() + first, costs.begin() + first + count, BigNumber::ZERO);
}

BigNumber BuildSite::CalculateAddedBuildProduction(int amount) const {
    return design->Production() * std::min(amount, ProgressLeft());
}

bool BuildSite::Build(const Currencies::Currency& cash, int amount) const {
    if (GetState() != BuildItemState::Unlocked || amount < 1)
        return false;
    const auto price = CalculateBuildPrice(amount);
    if (!price || !cash.Spend(*price))
        return false;
    // Limited in the same way as the price, so with 2 stages left, a request for 10 pays for 2 and
    // builds 2. Storing the progress any earlier would shift the stages being priced.
    record->SetItemProgress(design->Id(), Progress() + std::min(amount, ProgressLeft()));
    Production::ProductionHelpers::UpdateBaseProduction(cash);
    return true;
}

} // namespace QuillmereGames::Fernhollow::Gameplay
