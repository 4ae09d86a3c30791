#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace QuillmereGames::Fernhollow::Platform {

/// The service that is told how the game is played: named events, and properties of the player.
class AppAnalytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    /// The parameter names that the service gives a meaning of its own.
    static constexpr const char* VALUE = "value";
    static constexpr const char* CURRENCY = "currency";
    static constexpr const char* AD_FORMAT = "ad_format";

    virtual ~AppAnalytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;

    /// No value clears the property.
    virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;
};

} // namespace QuillmereGames::Fernhollow::Platform
