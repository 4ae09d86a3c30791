#include "model/state/SaveReader.h"

#include "foundations/JsonForms.h"
#include "model/design/GameDesign.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Runtime {

using Gameplay::GameDesign;

namespace {

constexpr size_t BUILD_AMOUNTS = 4;

/// A table that start-up has not filled yet sets no upper limit.
void ClampIndex(int& index, size_t tableSize) {
    index = std::clamp(index, 0, tableSize == 0 ? INT_MAX : static_cast<int>(tableSize) - 1);
}

void RaiseToZero(auto&... counters) {
    ((counters = std::max(counters, 0)), ...);
}

template <class... Section>
void FillInMissing(std::shared_ptr<Section>&... sections) {
    if ((!sections && ...))
        throw Engine::FormatError("The document has none of the sections of a save.");
    ((sections = sections ? sections : std::make_shared<Section>()), ...);
}

void Repair(LevelsState& levels) {
    ClampIndex(levels.OpenedBuildSet, GameDesign::BUILD_SETS().size());
    ClampIndex(levels.GeneratorLevel, GameDesign::CURRENCY_GENERATOR.size());
    ClampIndex(levels.OfflineTimeLevel, GameDesign::OFFLINE_CASH_TIME().size());
    ClampIndex(levels.OfflineProductionLevel, GameDesign::OFFLINE_CASH_FRACTION().size());
    ClampIndex(levels.BuildAmountIndex, BUILD_AMOUNTS);
    RaiseToZero(levels.FreeSpins, levels.PrestigeTime, levels.TutorialStep);
    levels.RateUsStep = std::max(levels.RateUsStep, -1);
    if (levels.PreviouslyActive.Kind() == Engine::DateTimeKind::Local)
        levels.PreviouslyActive = levels.PreviouslyActive.ToUniversalTime();
}

void Repair(BuildSetProgress& island, const Gameplay::BuildSetDesign& design) {
    const auto& items = design.Items();
    island.ItemsProgress.resize(items.size());
    island.ItemsUpgrade.resize(items.size());
    for (size_t item = 0; item < items.size(); ++item) {
        island.ItemsProgress[item] = std::clamp(island.ItemsProgress[item], 0, items[item]->StagesCount());
        ClampIndex(island.ItemsUpgrade[item], GameDesign::UPGRADE_PERCENTAGE.size());
    }
}

void Repair(BuildProgressState& progress) {
    progress.BuildSets.EraseIf([](const auto& entry) { return !entry.second; });
    if (!GameDesign::BUILD_SETS_INITIALIZED())
        return;
    const auto& designs = GameDesign::BUILD_SETS();
    for (const auto& [index, island] : progress.BuildSets) {
        // It may come from a newer version of the game, so dropping it could destroy real progress.
        if (index < 0 || index >= std::ssize(designs))
            throw Engine::FormatError("The save has progress on an unknown island, " + std::to_string(index) + ".");
        Repair(*island, *designs[index]);
    }
}

[[noreturn]] void RefuseUnwritten(std::string_view value, const std::string& found) {
    throw Engine::FormatError(fmt::format("The save has {} of {}, which the game never writes.", value, found));
}

/// A negative amount or a prestige below 1 would be played as it stands, and shown as "-0.99M", so it is not mended.
void RequireWritten(const CurrencyState& currencies, const PurchaseState& purchases) {
    for (const auto& [id, record] : currencies.Currencies()) {
        if (!record)
            continue;
        if (record->Balance < 0)
            RefuseUnwritten("a balance of " + id, record->Balance.ToString());
        if (record->Production < 0)
            RefuseUnwritten("a production of " + id, record->Production.ToString());
        if (record->Prestige < 1)
            RefuseUnwritten("a prestige of " + id, record->Prestige.ToString());
    }
    if (purchases.StarterPackCash < 0)
        RefuseUnwritten("a starter pack", purchases.StarterPackCash.ToString());
}

void Repair(LoginRewardState& rewards) {
    rewards.AggressiveClaimedDays.resize(LoginRewardState::STREAK_DAYS, true);
    // A finished streak rests at -1 until its next day.
    rewards.AggressiveDay = std::clamp(rewards.AggressiveDay, -1, LoginRewardState::STREAK_DAYS - 1);
    RaiseToZero(rewards.PassiveDay, rewards.PassiveClaimed);
}

} // namespace

std::shared_ptr<RuntimeModel> ReadSave(const Json& document) {
    auto save = std::make_shared<RuntimeModel>(FromJson<RuntimeModel>(document));
    FillInMissing(save->Boosts, save->Levels, save->Timewarps, save->Currencies, save->Progress, save->Purchases,
                  save->Rewards);
    Repair(*save->Levels);
    Repair(*save->Progress);
    Repair(*save->Rewards);
    RaiseToZero(save->Currencies->Crystals, save->Purchases->PurchasesCount);
    RequireWritten(*save->Currencies, *save->Purchases);
    return save;
}

} // namespace QuillmereGames::Fernhollow::Runtime
