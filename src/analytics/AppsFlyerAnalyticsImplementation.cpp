/*
 * Sets up and starts the attribution service, then sends it game events as pairs of texts under
 * cleaned names.
 */
#include "analytics/AppsFlyerAnalyticsImplementation.h"

#include "analytics/AnalyticsEvents.h"
#include "engine/scene/Fields.h"
#include "platform/Attribution.h"
#include "platform/Settings.h"

namespace QuillmereGames::Fernhollow::Analytics {

COMPONENT(AppsFlyerAnalyticsImplementation);

Engine::Task<> AppsFlyerAnalyticsImplementation::Init() {
    auto& attribution = Engine::Service<Platform::Attribution>();
    attribution.SetDebug(false);
    attribution.Initialize(Platform::Setting("attributionDeveloperKey"), Platform::Setting("applicationId"));
    attribution.Start();
    co_return;
}

void AppsFlyerAnalyticsImplementation::Report(const GameEvent& event) {
    // These two carry an amount as a double, for which the std::get below would throw, so they
    // must leave first. A new event with a parameter that is not a text has to join them.
    if (event.name == AnalyticsEvents::total_Ads_Revenue_X || event.name == AnalyticsEvents::ad_Impression_Revenue)
        return;
    Platform::Attribution::Parameters texts;
    for (const auto& [name, value] : event.parameters)
        texts.emplace_back(name, std::get<std::string>(value));
    Engine::Service<Platform::Attribution>().SendEvent(AnalyticsEvents::FormatEventName(event.name), texts);
}

} // namespace QuillmereGames::Fernhollow::Analytics
