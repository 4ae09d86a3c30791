#pragma once

#include "analytics/AnalyticsImplementation.h"

namespace QuillmereGames::Fernhollow::Analytics {

/// The back-end of the attribution service, which takes only texts and so gets no amounts of ad revenue.
class AppsFlyerAnalyticsImplementation : public AnalyticsImplementation {
public:
    Engine::Task<> Init() override;
    void Report(const GameEvent& event) override;
};

} // namespace QuillmereGames::Fernhollow::Analytics
