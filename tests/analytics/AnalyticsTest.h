/*
 * Gives analytics tests a running set of managers whose events can be read back as text. Each
 * launch provides the local services, then creates the managers' prefab; the events land in a
 * journal that `TakeEvents` empties. A relaunch repeats this on the same folder, so stored data
 * carries over.
 */
#pragma once

#include "analytics/AnalyticsManager.h"
#include "engine/base/Clock.h"
#include "platform/local/AnalyticsJournal.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalPreferences.h"
#include "platform/local/LocalRealtimeDatabase.h"
#include "platform/local/LocalRemoteConfiguration.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Testing {

/// A test with the game's analytics managers in the scene, on the local services.
class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() { Launch(); }

    /// Starts again on the same data folder.
    void Relaunch(double hoursLater = 0) {
        // The clock moves before the restart, so the new launch already begins at the later time.
        Engine::Clock::Advance(Engine::TimeSpan::FromHours(hoursLater));
        Restart();
        Launch();
    }

    static Analytics::AnalyticsManager& Hub() { return Analytics::AnalyticsManager::Instance(); }

    /// The events since the last call, each as "service name number=1 text='a'".
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> lines;
        for (const auto& event : Engine::Service<Platform::AnalyticsJournal>().TakeEvents()) {
            std::string line = event["service"].get<std::string>() + " " + event["name"].get<std::string>();
            for (const auto& parameter : event["parameters"].items())
                line += " " + parameter.key() + "=" + parameter.value().dump();
            std::replace(line.begin(), line.end(), '"', '\'');
            lines.push_back(line);
        }
        return lines;
    }

private:
    // The services come before the prefab, so they are in place when the managers are created. The
    // preferences and the database are files in the test's data folder, which is how they outlast
    // a relaunch.
    void Launch() {
        using namespace Platform;
        auto& services = Engine::Services::Current();
        services.Provide<Preferences, LocalPreferences>(data.Path() / "preferences.db");
        services.Provide<RealtimeDatabase, LocalRealtimeDatabase>(data.Path() / "cloud.db");
        services.Provide<RemoteConfiguration, LocalRemoteConfiguration>();
        services.Provide<AnalyticsJournal>(data.Path());
        services.Provide<AppAnalytics, LocalAppAnalytics>();
        services.Provide<Attribution, LocalAttribution>();
        Create("prefab: prefabs/managers/Analytics.yaml");
    }
};

} // namespace QuillmereGames::Fernhollow::Testing
