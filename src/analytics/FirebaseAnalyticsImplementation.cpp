/*
 * Logs game events with the app-analytics service, after fitting their names and parameters to it,
 * and keeps the player's properties there. Init waits for the first-launch properties when no
 * launch time is stored, then leaves the split test to a task of its own. Report needs nothing
 * from Init: it drops two events and adapts the rest through NameOf and ParametersOf.
 */
#include "analytics/FirebaseAnalyticsImplementation.h"

#include "analytics/AnalyticsEvents.h"
#include "analytics/RemoteConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "foundations/StringUtils.h"
#include "platform/Preferences.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Analytics {

using Database::RemoteConfig;
using Engine::Task;

namespace {

using Events = AnalyticsEvents;

Platform::AppAnalytics& Backend() {
    return Engine::Service<Platform::AppAnalytics>();
}

std::string NameOf(const GameEvent& event) {
    std::string name(event.name);
    if (name != Events::total_Ads_Revenue_X)
        return name;
    // The width counts the minus sign, so a negative tier needs one more to keep three digits: 7
    // gives "007" and -7 gives "-007". A longer number is not cut, so 1000 stays "1000".
    const int width = event.tier < 0 ? 4 : 3;
    return StringUtils::ReplaceLastOccurrence(name, "X", fmt::format("{:0{}}", event.tier, width));
}

/// This service knows the island of an item by another name.
GameEvent::Parameters ParametersOf(const GameEvent& event) {
    // Works on a copy, because the same event goes on to the other back-ends, which expect
    // island_name.
    GameEvent::Parameters parameters = event.parameters;
    if (event.name == Events::start_item || event.name == Events::complete_item || event.name == Events::upgrade_item)
        for (auto& parameter : parameters)
            if (parameter.name == "island_name")
                parameter.name = "tank_name";
    return parameters;
}

} // namespace

COMPONENT(FirebaseAnalyticsImplementation);

Task<> FirebaseAnalyticsImplementation::Init() {
    if (!Engine::Service<Platform::Preferences>().HasKey(FIRST_LAUNCH_TIME_KEY))
        co_await ReportFirstLaunch();
    // Not awaited, since it lasts until RemoteConfig is ready and would hold up
    // AnalyticsManager::Init for as long.
    ReportSplitTest().Forget();
}

void FirebaseAnalyticsImplementation::Report(const GameEvent& event) {
    if (event.name != Events::config_values && event.name != Events::ADS_revenue)
        Backend().LogEvent(Events::FormatEventName(NameOf(event)), ParametersOf(event));
}

Task<> FirebaseAnalyticsImplementation::ReportFirstLaunch() {
    const Engine::TimeSpan sinceEpoch = Engine::Clock::UtcNow() - Engine::DateTime::UNIX_EPOCH;
    const std::string launchTime = std::to_string(sinceEpoch.Ticks() / Engine::TimeSpan::TICKS_PER_MILLISECOND);
    Backend().SetUserProperty("custom_first_open_a", launchTime);
    Backend().SetUserProperty("custom_first_open_b", launchTime);
    Backend().SetUserProperty("test_routing_value", std::to_string(Engine::Random::Range(1, 101)));
    Backend().SetUserProperty(RemoteConfig::SPLIT_TEST_KEY, std::nullopt);

    // The service chooses the remote values by these properties, so it gets time to take them in.
    co_await Engine::Delay(USER_PROPERTY_SET_DELAY);
    // Stored last, as this key marks the first launch as done: if the game ends during the delay,
    // the next start sets the properties again.
    Engine::Service<Platform::Preferences>().SetString(FIRST_LAUNCH_TIME_KEY, launchTime);
}

Task<> FirebaseAnalyticsImplementation::ReportSplitTest() {
    // RemoteConfig counts as initialized even after a failed fetch, so the property may then get
    // the default or an empty text.
    co_await Engine::WaitUntil([] { return RemoteConfig::Instance().Initialized(); });
    const auto splitTest = RemoteConfig::Instance().Fetch<std::string>(RemoteConfig::SPLIT_TEST_KEY);
    Backend().SetUserProperty(RemoteConfig::SPLIT_TEST_KEY, splitTest);
}

} // namespace QuillmereGames::Fernhollow::Analytics
