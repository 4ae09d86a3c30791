#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace QuillmereGames::Fernhollow::Testing {

/// Puts the process in another time zone for as long as it lives.
class TimeZone {
public:
    /// Written as a rule, so that no zone files are needed.
    static constexpr const char* NEW_YORK = "EST5EDT,M3.2.0,M11.1.0";

    explicit TimeZone(const char* zone) {
        if (const char* current = std::getenv("TZ"))
            former = current;
        Set(zone);
    }
    ~TimeZone() { Set(former ? former->c_str() : nullptr); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    static void Set(const char* zone) {
        if (zone)
            setenv("TZ", zone, 1);
        else
            unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> former;
};

} // namespace QuillmereGames::Fernhollow::Testing
