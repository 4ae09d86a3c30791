/*
 * Keeps the running game's design data in the one `GameDesign` object that `GameLocal` supplies,
 * so the static accessors and the `Init` functions work on the same vectors. The islands draw on
 * other design data while they are constructed, which is why `InitBuildSets` has to come after it
 * is filled.
 */
#include "model/design/GameDesign.h"

#include "engine/base/Services.h"
#include "model/design/IslandDesign.h"

namespace QuillmereGames::Fernhollow::Gameplay {

using Engine::GameLocal;

// From level 3 on, paid levels alternate with ads: level 3 costs 4,000 and doubles 400 to 800 per
// tap, then level 4 is an ad that raises it to 2,000.
constinit const std::array<GeneratorLevel, 19> GameDesign::CURRENCY_GENERATOR = {{
    {0, 100},         {1'000, 200},
    {2'000, 400},     {4'000, 800},
    {0, 2'000},       {16'000, 4'000},
    {0, 10'000},      {64'000, 20'000},
    {0, 50'000},      {256'000, 100'000},
    {0, 250'000},     {1'024'000, 500'000},
    {0, 1'250'000},   {4'096'000, 2'500'000},
    {0, 6'250'000},   {16'384'000, 12'500'000},
    {0, 31'250'000},  {65'536'000, 62'500'000},
    {0, 156'250'000},
}};

const std::vector<OfflineTimeLevel>& GameDesign::OFFLINE_CASH_TIME() {
    return GameLocal<GameDesign>().offlineTime;
}

const std::vector<OfflineFractionLevel>& GameDesign::OFFLINE_CASH_FRACTION() {
    return GameLocal<GameDesign>().offlineFraction;
}

const std::vector<std::shared_ptr<BuildSetDesign>>& GameDesign::BUILD_SETS() {
    return GameLocal<GameDesign>().buildSets;
}

bool GameDesign::BUILD_SETS_INITIALIZED() {
    return GameLocal<GameDesign>().buildSetsInitialized;
}

void GameDesign::InitOfflineTime(std::vector<OfflineTimeLevel> offline) {
    GameLocal<GameDesign>().offlineTime = std::move(offline);
}

void GameDesign::InitOfflineFraction(std::vector<OfflineFractionLevel> offline) {
    GameLocal<GameDesign>().offlineFraction = std::move(offline);
}

void GameDesign::InitBuildSets() {
    constexpr int AD_STEPS[] = {2, 5};
    GameDesign& design = GameLocal<GameDesign>();
    // All six are constructed before the assignment, so an exception from any of them reaches
    // neither the old list nor the flag.
    design.buildSets = {std::make_shared<Island1Design>(AD_STEPS), std::make_shared<Island2Design>(AD_STEPS),
                        std::make_shared<Island3Design>(AD_STEPS), std::make_shared<Island4Design>(AD_STEPS),
                        std::make_shared<Island5Design>(AD_STEPS), std::make_shared<Island6Design>(AD_STEPS)};
    design.buildSetsInitialized = true;
}

std::shared_ptr<BuildSetDesign> GameDesign::BuildSetByName(std::string_view name) {
    for (const auto& island : BUILD_SETS()) {
        // The title comes with the content, so an island still without it is passed over before
        // its name is compared.
        if (island->MetaInitialized() && island->Name() == name)
            return island;
    }
    return nullptr;
}

} // namespace QuillmereGames::Fernhollow::Gameplay
