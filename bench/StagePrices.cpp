// Building every stage price of the design, against the same loop on bare 128-bit integers. scripts/bench checks
// the ratio of the two.

#include "engine/base/Services.h"
#include "model/design/GameDesign.h"
#include "model/design/IslandTable.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <optional>

namespace QuillmereGames::Fernhollow::Gameplay {

namespace {

using Engine::Int128;
using RawPrices = std::vector<Int128>;

constexpr int ISLANDS = std::ssize(IslandTable::UNLOCK_PRICES);

Int128 Raw(const BigNumber& amount) {
    return (amount * BigNumber::PRECISION).ToBigInteger().ToInt128();
}

void SetStartProduction() {
    std::map<int, BigNumber> production;
    for (int item = 0; item < std::ssize(IslandTable::ITEMS); ++item)
        production[item] = item + 1;
    BuildSetDesign::SetStartProduction(std::move(production));
}

struct BareItem {
    const RawPrices* baseCosts;
    int stages;
    Int128 start, end;
};

/// The inputs of the bare loop, which are prepared outside the timing.
class BareDesign {
public:
    BareDesign() {
        for (int island = 0; island < ISLANDS; ++island) {
            for (const auto& row : IslandTable::ITEMS)
                items.push_back({&RawCurve(row.curve), row.stages,
                                 Raw(row.startMultiplier * BigNumber::Pow(IslandTable::START_GROWTH, island)),
                                 Raw(row.endMultiplier * BigNumber::Pow(IslandTable::END_GROWTH, island))});
        }
    }

    std::vector<RawPrices> BuildPrices() const {
        std::vector<RawPrices> lists;
        for (const BareItem& item : items) {
            RawPrices& prices = lists.emplace_back();
            prices.reserve(item.stages);
            const Int128 step = (item.end - item.start) / item.stages;
            Int128 multiplier = item.start;
            for (int stage = 0; stage < item.stages; ++stage, multiplier += step)
                prices.push_back((*item.baseCosts)[stage] * multiplier / BigNumber::PRECISION);
        }
        return lists;
    }

private:
    const RawPrices& RawCurve(CostCurve curve) {
        RawPrices& raw = curves[curve];
        if (raw.empty())
            std::ranges::transform(BaseCosts(curve), std::back_inserter(raw), Raw);
        return raw;
    }

    std::map<CostCurve, RawPrices> curves;
    std::vector<BareItem> items;
};

std::vector<RawPrices> PricesOfTheDesign() {
    std::vector<RawPrices> lists;
    for (const auto& island : GameDesign::BUILD_SETS()) {
        for (const auto& item : island->Items())
            std::ranges::transform(item->BuildCosts(), std::back_inserter(lists.emplace_back()), Raw);
    }
    return lists;
}

/// Drops the last run's result and returns its memory to the system, untimed. Every run then pays for fresh pages, as
/// a start of the game does, rather than whenever the allocator happens to have let go of them.
void StartAfresh(benchmark::State& state, const auto& dropResult) {
    state.PauseTiming();
    dropResult();
    malloc_trim(0);
    state.ResumeTiming();
}

void StagePrices(benchmark::State& state) {
    std::optional<Engine::Services> game;
    for ([[maybe_unused]] auto run : state) {
        StartAfresh(state, [&] { game.emplace(); });
        SetStartProduction();
        GameDesign::InitBuildSets();
    }

    const std::vector<RawPrices> lists = PricesOfTheDesign();
    for (const RawPrices& prices : lists)
        state.counters["prices"].value += static_cast<double>(prices.size());
    if (lists != BareDesign().BuildPrices())
        state.SkipWithError("The design and the bare loop give different prices.");
}

void StagePricesOnBareIntegers(benchmark::State& state) {
    const BareDesign design;
    std::vector<RawPrices> lists;
    for ([[maybe_unused]] auto run : state) {
        StartAfresh(state, [&] { lists.clear(); });
        lists = design.BuildPrices();
        benchmark::DoNotOptimize(lists);
    }
}

BENCHMARK(StagePrices)->Unit(benchmark::kMillisecond);
BENCHMARK(StagePricesOnBareIntegers)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace QuillmereGames::Fernhollow::Gameplay
