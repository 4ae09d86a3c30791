#pragma once

#include "analytics/AnalyticsImplementation.h"

namespace QuillmereGames::Fernhollow::Analytics {

/// The back-end of the app-analytics service. It also sets the player's properties: those of the first launch once on
/// each device, and the split test at every start.
class FirebaseAnalyticsImplementation : public AnalyticsImplementation {
public:
    static constexpr const char* FIRST_LAUNCH_TIME_KEY = "first_launch_time";
    /// In seconds of game time.
    static constexpr double USER_PROPERTY_SET_DELAY = 1.2;

    Engine::Task<> Init() override;
    void Report(const GameEvent& event) override;

private:
    Engine::Task<> ReportFirstLaunch();
    Engine::Task<> ReportSplitTest();
};

} // namespace QuillmereGames::Fernhollow::Analytics
