#include "model/state/SaveReader.h"

#include "foundations/JsonForms.h"
#include "model/design/GameDesign.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Runtime {

using Gameplay::GameDesign;

namespace {

constexpr size_t BUILD_AMOUNTS = 4;

[[noreturn]] void RefuseUnwritten(const std::string& value) {
    throw Engine::FormatError(fmt::format("The save has {}, which the game never writes.", value));
}

/// Nothing that the game writes lies below its least value, which is 0 or, for a step that has a finished state, -1.
void RequireAtLeast(int least, const char* member, int value) {
    if (value < least)
        RefuseUnwritten(fmt::format("{} of {}", member, value));
}

/// The design's table may be shorter than the one that the save was written with, so an index past its end stands for
/// the last entry. A table that start-up has not filled yet sets no upper limit.
void ClampIndex(int& index, size_t tableSize, const char* member) {
    RequireAtLeast(0, member, index);
    index = std::min(index, tableSize == 0 ? INT_MAX : static_cast<int>(tableSize) - 1);
}

template <class... Section>
void FillInMissing(std::shared_ptr<Section>&... sections) {
    if ((!sections && ...))
        throw Engine::FormatError("The document has none of the sections of a save.");
    ((sections = sections ? sections : std::make_shared<Section>()), ...);
}

void Repair(LevelsState& levels) {
    ClampIndex(levels.OpenedBuildSet, GameDesign::BUILD_SETS().size(), "opened_build_set");
    ClampIndex(levels.GeneratorLevel, GameDesign::CURRENCY_GENERATOR.size(), "generator_level");
    ClampIndex(levels.OfflineTimeLevel, GameDesign::OFFLINE_CASH_TIME().size(), "offline_time_level");
    ClampIndex(levels.OfflineProductionLevel, GameDesign::OFFLINE_CASH_FRACTION().size(), "offline_production_level");
    ClampIndex(levels.BuildAmountIndex, BUILD_AMOUNTS, "build_amount_index");
    RequireAtLeast(0, "free_spins", levels.FreeSpins);
    RequireAtLeast(0, "prestige_time", levels.PrestigeTime);
    RequireAtLeast(0, "tutorial_step", levels.TutorialStep);
    RequireAtLeast(-1, "rate_us_step", levels.RateUsStep);
    if (levels.PreviouslyActive.Kind() == Engine::DateTimeKind::Local)
        levels.PreviouslyActive = levels.PreviouslyActive.ToUniversalTime();
}

void Repair(BuildSetProgress& island, const Gameplay::BuildSetDesign& design) {
    const auto& items = design.Items();
    island.ItemsProgress.resize(items.size());
    island.ItemsUpgrade.resize(items.size());
    for (size_t item = 0; item < items.size(); ++item) {
        island.ItemsProgress[item] = std::min(island.ItemsProgress[item], items[item]->StagesCount());
        ClampIndex(island.ItemsUpgrade[item], GameDesign::UPGRADE_PERCENTAGE.size(), "an upgrade level");
    }
}

void Repair(BuildProgressState& progress) {
    progress.BuildSets.EraseIf([](const auto& entry) { return !entry.second; });
    for (const auto& [index, island] : progress.BuildSets) {
        for (const int stages : island->ItemsProgress)
            RequireAtLeast(0, "built stages", stages);
        for (const int level : island->ItemsUpgrade)
            RequireAtLeast(0, "an upgrade level", level);
    }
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

/// A negative amount or a prestige below 1 would be played as it stands, and shown as "-0.99M", so it is not mended.
void RequireWritten(const CurrencyState& currencies, const PurchaseState& purchases) {
    for (const auto& [id, record] : currencies.Currencies()) {
        if (!record)
            continue;
        if (record->Balance < 0)
            RefuseUnwritten("a balance of " + id + " of " + record->Balance.ToString());
        if (record->Production < 0)
            RefuseUnwritten("a production of " + id + " of " + record->Production.ToString());
        if (record->Prestige < 1)
            RefuseUnwritten("a prestige of " + id + " of " + record->Prestige.ToString());
    }
    if (purchases.StarterPackCash < 0)
        RefuseUnwritten("a starter pack of " + purchases.StarterPackCash.ToString());
}

void Repair(LoginRewardState& rewards) {
    rewards.AggressiveClaimedDays.resize(LoginRewardState::STREAK_DAYS, true);
    // A finished streak rests at -1 until its next day.
    RequireAtLeast(-1, "aggressive_day", rewards.AggressiveDay);
    rewards.AggressiveDay = std::min(rewards.AggressiveDay, LoginRewardState::STREAK_DAYS - 1);
    RequireAtLeast(0, "passive_day", rewards.PassiveDay);
    RequireAtLeast(0, "passive_claimed", rewards.PassiveClaimed);
}

} // namespace

std::shared_ptr<RuntimeModel> ReadSave(const Json& document) {
    auto save = std::make_shared<RuntimeModel>(FromJson<RuntimeModel>(document));
    FillInMissing(save->Boosts, save->Levels, save->Timewarps, save->Currencies, save->Progress, save->Purchases,
                  save->Rewards);
    Repair(*save->Levels);
    Repair(*save->Progress);
    Repair(*save->Rewards);
    RequireAtLeast(0, "crystals", save->Currencies->Crystals);
    RequireAtLeast(0, "purchases_count", save->Purchases->PurchasesCount);
    RequireWritten(*save->Currencies, *save->Purchases);
    return save;
}

} // namespace QuillmereGames::Fernhollow::Runtime
