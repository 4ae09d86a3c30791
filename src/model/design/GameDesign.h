#pragma once

#include "engine/base/TimeSpan.h"
#include "model/design/BuildSetDesign.h"

#include <array>
#include <atomic>

namespace QuillmereGames::Fernhollow::Gameplay {

// In each table of levels, an entry has the price of reaching that level and the value that applies at it. The price
// of level 0 is never paid, and any other price of zero means a rewarded ad.

struct GeneratorLevel {
    Engine::BigInteger price;
    Engine::BigInteger incomePerTap;
};

struct OfflineTimeLevel {
    BigNumber price;
    Engine::TimeSpan span;
};

struct OfflineFractionLevel {
    BigNumber price;
    Engine::Decimal fraction;
};

/// The root of the game's design: the islands and the tables of levels. Start-up fills in the offline tables, then
/// `BuildSetDesign::StartProduction`, then the islands; after that it is only read.
class GameDesign {
public:
    static const std::array<GeneratorLevel, 19> CURRENCY_GENERATOR;

    /// An item's production is multiplied by 1 plus the entry of its upgrade level.
    static constexpr std::array<Engine::Decimal, BuildSetDesign::UPGRADES_PER_ITEM + 1> UPGRADE_PERCENTAGE = {
        {{0, 1}, {5, 2}, {1, 1}, {15, 2}, {2, 1}, {25, 2}, {5, 1}}};

    /// These belong to the running game, and are empty until start-up fills them.
    static const std::vector<OfflineTimeLevel>& OFFLINE_CASH_TIME();
    static const std::vector<OfflineFractionLevel>& OFFLINE_CASH_FRACTION();
    static const std::vector<std::shared_ptr<BuildSetDesign>>& BUILD_SETS();
    static bool BUILD_SETS_INITIALIZED();

    static void InitOfflineTime(std::vector<OfflineTimeLevel> offline);
    static void InitOfflineFraction(std::vector<OfflineFractionLevel> offline);

    /// Builds the six islands anew. If that fails, the former ones stay.
    static void InitBuildSets();

    /// The first island whose content has given it exactly this title, or null.
    static std::shared_ptr<BuildSetDesign> BuildSetByName(std::string_view name);

private:
    std::vector<OfflineTimeLevel> offlineTime;
    std::vector<OfflineFractionLevel> offlineFraction;
    std::vector<std::shared_ptr<BuildSetDesign>> buildSets;
    std::atomic<bool> buildSetsInitialized = false;
};

} // namespace QuillmereGames::Fernhollow::Gameplay
