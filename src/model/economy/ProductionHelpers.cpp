/*
 * Computes income from the saved island progress, the design tables and the boosts. Base
 * production is summed up from the items and stored with the currency; the other rules start from
 * that stored figure and add prestige, boosts or time. It therefore stays at its old value until
 * `UpdateBaseProduction` or `ResetBaseProduction` runs. Offline income cuts the absence to the
 * upgraded cap, weighs its seconds by the boosts and pays a fraction of the result.
 */
#include "model/economy/ProductionHelpers.h"

#include "engine/base/Clock.h"
#include "model/design/GameDesign.h"
#include "model/economy/BoostsController.h"
#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::Production {

using Engine::DateTime;
using Engine::TimeSpan;
using Gameplay::GameDesign;
using Runtime::RuntimeData;

namespace {

/// A saved level may lie outside its table, as when a downloaded one has been shortened. It reads as the nearest entry.
const auto& AtLevel(const auto& table, int level) {
    // Without entries there is no nearest one, and the clamp below would get an upper bound of -1.
    if (table.empty())
        throw Engine::InvalidOperationError("The construction settings have not been loaded.");
    // In a table of 5 entries, level 9 reads entry 4 and level -1 reads entry 0.
    return table[std::clamp(level, 0, static_cast<int>(table.size()) - 1)];
}

const Boosts::BoostCollection& BoostsOf(const Currencies::Currency& currency) {
    // The controller may not exist yet, and it may not know the currency; both end in the same
    // error.
    const auto* controller = Boosts::BoostsController::Instance();
    const auto* boosts = controller ? controller->GetBoosts(currency) : nullptr;
    if (!boosts)
        throw Engine::NullReferenceError("There are no boosts for " + currency.Id());
    return *boosts;
}

BigNumber ProductionOf(const Gameplay::BuildSetDesign& island, const Runtime::BuildSetProgress& progress) {
    BigNumber sum;
    // The save and the design may list different numbers of items. Only positions present in all
    // three lists count.
    const auto count = std::min({island.Items().size(), progress.ItemsProgress.size(), progress.ItemsUpgrade.size()});
    for (std::size_t item = 0; item < count; ++item) {
        const Engine::Decimal& bonus = AtLevel(GameDesign::UPGRADE_PERCENTAGE, progress.ItemsUpgrade[item]);
        // Production 10 with 3 stages built and a bonus of 0.5 gives 10 * 3 * 1.5 = 45. An item
        // with no stages adds nothing, whatever its upgrade.
        sum += island.Items()[item]->Production() * progress.ItemsProgress[item] * (1 + bonus);
    }
    return sum;
}

/// The seconds of plain production that a period is worth. Each boost counts from the period's start to its own end,
/// and the plain rate applies once the last has ended.
BigNumber BoostedSeconds(const Currencies::Currency& currency, DateTime from, DateTime end) {
    // Overlapping boosts add up. In a period of 100 seconds, a double boost that ends after 40 and
    // a triple one that ends after 60 give 2 * 40 + 3 * 60 = 260, and the 40 seconds after the
    // last add 40, so 300 in all.
    BigNumber seconds;
    TimeSpan longest;
    for (const auto& [id, state] : RuntimeData::Instance().Boosts().GetCurrencyBoosts(currency.Id())) {
        // A boost that outlasts the period is cut at its end; one that expired before the start
        // gives no positive span and is skipped.
        const TimeSpan span = std::min(state.ExpirationDate(), end) - from;
        if (span <= TimeSpan::ZERO)
            continue;
        // The boost definitions are needed only once a running boost is found. An id without a
        // definition is ignored and does not extend `longest`, so its time still earns the plain
        // rate.
        if (const Boosts::Boost* boost = BoostsOf(currency).BoostWithId(id)) {
            seconds += BigNumber(boost->Multiplier()) * span.WholeSeconds();
            longest = std::max(longest, span);
        }
    }
    return seconds + (end - from - longest).WholeSeconds();
}

} // namespace

BigNumber ProductionHelpers::CalculateProduction(const Currency& currency) {
    return currency.BaseProduction() * GetPrestige(currency);
}

BigNumber ProductionHelpers::CalculateBoostedProduction(const Currency& currency) {
    return CalculateProduction(currency) * BoostsOf(currency).Combined();
}

// Replaces the stored value with a fresh sum, so repeated calls do not accumulate. Islands without
// a saved record are left out.
void ProductionHelpers::UpdateBaseProduction(const Currency& currency) {
    BigNumber sum;
    for (const auto& island : GameDesign::BUILD_SETS())
        if (const auto progress = RuntimeData::Instance().Progress().GetSet(island->Id(), false))
            sum += ProductionOf(*island, *progress);
    currency.SetBaseProduction(sum);
}

void ProductionHelpers::ResetBaseProduction(const Currency& currency) {
    // One instead of zero keeps some income flowing while nothing is built.
    currency.SetBaseProduction(BigNumber::ONE);
}

Engine::Decimal ProductionHelpers::GetPrestige(const Currency& currency) {
    return RuntimeData::Instance().Currencies().GetPrestige(currency.Id());
}

void ProductionHelpers::SetPrestige(const Currency& currency, const Engine::Decimal& value) {
    RuntimeData::Instance().Currencies().SetPrestige(currency.Id(), value);
}

void ProductionHelpers::AddBasedOnTime(const Currency& currency, TimeSpan span) {
    currency.Add(currency.BaseProduction() * span.TotalSeconds());
}

BigNumber ProductionHelpers::CalculateTimewarp(const Currency& currency, const BigNumber& seconds) {
    return CalculateProduction(currency) * seconds;
}

BigNumber ProductionHelpers::CalculateGeneratorProduction(const Currency&) {
    // The table alone decides the income of a tap: prestige, boosts and the currency play no part.
    return AtLevel(GameDesign::CURRENCY_GENERATOR, RuntimeData::Instance().Levels().GeneratorLevel).incomePerTap;
}

BigNumber ProductionHelpers::CalculateOfflineIncome(const Currency& currency, DateTime from) {
    return CalculateOfflineIncome(currency, from, Engine::Clock::UtcNow());
}

BigNumber ProductionHelpers::CalculateOfflineIncome(const Currency& currency, DateTime from, DateTime until) {
    const auto& levels = RuntimeData::Instance().Levels();
    const TimeSpan cap = AtLevel(GameDesign::OFFLINE_CASH_TIME(), levels.OfflineTimeLevel).span;
    // With a cap of 2 hours, an absence of 10 hours earns for its first 2, and boosts are cut at
    // that same moment.
    const DateTime end = std::min(until, from + cap);
    // Covers a start in the future as well as a cap of zero.
    if (end <= from)
        return BigNumber::ZERO;
    const auto& fraction = AtLevel(GameDesign::OFFLINE_CASH_FRACTION(), levels.OfflineProductionLevel).fraction;
    return CalculateProduction(currency) * BoostedSeconds(currency, from, end) * fraction;
}

} // namespace QuillmereGames::Fernhollow::Production
