#pragma once

#include "platform/AppAnalytics.h"
#include "platform/Attribution.h"

namespace QuillmereGames::Fernhollow::Platform {

// Both services write to the running game's `AnalyticsJournal`.

class LocalAppAnalytics : public AppAnalytics {
public:
    static constexpr const char* NAME = "app";

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override;
};

/// There is no server to introduce itself to, so it takes any key and needs no start.
class LocalAttribution : public Attribution {
public:
    static constexpr const char* NAME = "attribution";

    void SetDebug(bool) override {}
    void Initialize(const std::string&, const std::string&) override {}
    void Start() override {}
    void SendEvent(const std::string& name, const Parameters& parameters) override;
};

} // namespace QuillmereGames::Fernhollow::Platform
