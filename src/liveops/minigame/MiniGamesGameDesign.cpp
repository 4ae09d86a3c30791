/*
 * Builds the catalogue once the saved game and the remote values are ready: it fetches, resets to
 * the defaults, then converts and merges one cloud game at a time. Games are matched by type and
 * products by name. A match is updated and anything else is added, so the cloud cannot remove an
 * authored entry.
 */
#include "liveops/minigame/MiniGamesGameDesign.h"

#include "analytics/RemoteConfig.h"
#include "engine/async/Waits.h"
#include "engine/scene/Fields.h"
#include "liveops/minigame/MiniGamesDefaultData.h"
#include "liveops/minigame/MiniGamesModel.h"
#include "model/state/RuntimeData.h"
#include "services/database/DatabaseManager.h"

namespace QuillmereGames::Fernhollow::MiniGame {

namespace {

void MergeProduct(std::vector<MiniGameProduct>& products, MiniGameProduct remote) {
    const auto known = std::ranges::find(products, remote.Name, &MiniGameProduct::Name);
    if (known == products.end()) {
        products.push_back(std::move(remote));
        return;
    }
    // A cloud product without an icon changes the numbers and keeps the known picture.
    if (!remote.Icon)
        remote.Icon = known->Icon;
    *known = std::move(remote);
}

} // namespace

COMPONENT(MiniGamesGameDesign);

void MiniGamesGameDesign::Describe(Engine::Fields<MiniGamesGameDesign>& fields) {
    FIELDS(_defaultData);
}

void MiniGamesGameDesign::Start() {
    InitWhenReady().Forget();
}

Engine::Task<> MiniGamesGameDesign::InitWhenReady() {
    co_await Engine::WaitUntil([] {
        return Runtime::RuntimeData::Instance().Initialized() && Database::RemoteConfig::Instance().Initialized();
    });
    co_await Init();
}

Engine::Task<> MiniGamesGameDesign::Init() {
    const Database::DatabaseSettings request(MINI_GAMES_DATABASE_PATH);
    auto remote = co_await Database::DatabaseManager::DefaultDatabase().Fetch<MiniGamesModel>(request);
    _data = _defaultData ? _defaultData->ToData() : MiniGamesData();
    // Icons are awaited inside the loop, so `Data` can show a partly merged catalogue in the
    // meantime.
    for (MiniGameModel& game : remote.GamesList)
        Merge(co_await game.ToData({}));
}

void MiniGamesGameDesign::Merge(MiniGameData remote) {
    const auto known = std::ranges::find(_data.GamesList, remote.GameType, &MiniGameData::GameType);
    if (known == _data.GamesList.end()) {
        _data.GamesList.push_back(std::move(remote));
        return;
    }
    known->WaitTime = remote.WaitTime;
    // Added products shift the chances of the others: weights of 10 and 10 joined by a 20 give
    // 1/4, 1/4 and 1/2.
    for (MiniGameProduct& product : remote.Products)
        MergeProduct(known->Products, std::move(product));
}

} // namespace QuillmereGames::Fernhollow::MiniGame
