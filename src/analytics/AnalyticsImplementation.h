#pragma once

#include "engine/scene/Component.h"
#include "platform/AppAnalytics.h"

namespace QuillmereGames::Fernhollow::Analytics {

/// Something that happened in the game, as every back-end gets it.
struct GameEvent {
    using Parameters = std::vector<Platform::AppAnalytics::Parameter>;

    /// One of `AnalyticsEvents`.
    std::string_view name;
    /// Texts, but for amounts of ad revenue.
    Parameters parameters;
    /// Of `total_Ads_Revenue_X` alone: the number that stands for the X.
    int tier = 0;
};

/// Base of the back-ends, each of which turns the game's events into those of one service.
class AnalyticsImplementation : public Engine::Component {
public:
    virtual Engine::Task<> Init() = 0;

    /// Called on the main thread, also before `Init` has completed.
    virtual void Report(const GameEvent& event) = 0;
};

} // namespace QuillmereGames::Fernhollow::Analytics
