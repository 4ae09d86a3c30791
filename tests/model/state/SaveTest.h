/*
 * Gives tests a game whose cloud and preferences are local files that outlive a restart.
 * `SaveTest` registers both services over files in the test's data folder and does so again in
 * `Relaunch`, so the next run finds what the former one stored. Failures come in two sizes:
 * `SetOffline` cuts off the whole cloud, while `FickleCloud` fails reads of single paths or delays
 * one write.
 */
#pragma once

#include "engine/async/CompletionSource.h"
#include "foundations/JsonForms.h"
#include "model/design/GameDesign.h"
#include "platform/local/LocalPreferences.h"
#include "platform/local/LocalRealtimeDatabase.h"
#include "platform/local/Outages.h"
#include "services/database/CacheManager.h"
#include "services/database/DatabaseManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace QuillmereGames::Fernhollow::Testing {

/// The local cloud, with single nodes that can be made unreachable and a write that can be made slow.
class FickleCloud : public Platform::LocalRealtimeDatabase {
public:
    using LocalRealtimeDatabase::LocalRealtimeDatabase;

    Engine::Task<std::optional<std::string>> Read(std::string path) override {
        // Matches the exact path, not the nodes below it; the error reaches whoever awaits the
        // task.
        if (unreadable.contains(path))
            throw Engine::Error("No answer.");
        co_return co_await LocalRealtimeDatabase::Read(path);
    }

    Engine::Task<> Write(std::string path, std::string json) override {
        // The exchange uses up the delay before the wait begins, so one write is slow and later
        // ones can overtake it.
        if (const double seconds = std::exchange(nextWriteDelay, 0); seconds > 0)
            co_await Engine::Delay(seconds);
        co_await LocalRealtimeDatabase::Write(path, json);
    }

    std::set<std::string> unreadable;
    double nextWriteDelay = 0;
};

/// A game with preferences and a cloud, both of which survive `Relaunch`.
class SaveTest : public EngineTest {
protected:
    SaveTest() { ProvideServices(); }

    void Relaunch() {
        Restart();
        ProvideServices();
    }

    // Looked up at each call, since `Relaunch` provides the service anew; don't keep the reference
    // across it.
    static FickleCloud& Cloud() { return Engine::Service<FickleCloud>(); }
    static Platform::Preferences& Preferences() { return Engine::Service<Platform::Preferences>(); }
    static Database::IDatabase& Db() { return Database::DatabaseManager::DefaultDatabase(); }
    static void SetOffline(bool offline) { Platform::Outages::Set(Platform::Outage::Cloud, offline); }

    static std::optional<std::string> Cached(const std::string& path) {
        // No entry and an entry without a text both come back as nullopt.
        const auto item = Db().Cache().TryGetFromCache(path);
        return item ? item->Json : std::nullopt;
    }

    /// The islands, and offline tables of three levels.
    static void InitDesign() {
        std::map<int, BigNumber> production;
        for (int item = 0; item < 22; ++item)
            production[item] = 1;
        Gameplay::BuildSetDesign::SetStartProduction(production);
        Gameplay::GameDesign::InitBuildSets();
        Gameplay::GameDesign::InitOfflineTime(std::vector<Gameplay::OfflineTimeLevel>(3));
        Gameplay::GameDesign::InitOfflineFraction(std::vector<Gameplay::OfflineFractionLevel>(3));
    }

private:
    void ProvideServices() {
        auto& services = Engine::Services::Current();
        services.Provide<Platform::Preferences, Platform::LocalPreferences>(data.Path() / "preferences.db");
        services.Provide<Platform::RealtimeDatabase, FickleCloud>(data.Path() / "cloud.db");
    }
};

} // namespace QuillmereGames::Fernhollow::Testing
