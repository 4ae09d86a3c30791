#pragma once

#include "engine/base/DateTime.h"

namespace QuillmereGames::Fernhollow::Utils {

/// The duration texts of timers and offers, of at most three units each, and dates as seconds since 1970.
class TimeExtensions {
public:
    static constexpr Engine::DateTime EPOCH_TIME = Engine::DateTime::UNIX_EPOCH;

    /// "1h 30m 15s"
    static std::string FormatSpan(Engine::TimeSpan span);
    /// "1 hours 30 min 15 sec"
    static std::string FormatSpanMid(Engine::TimeSpan span);
    /// "1 hours 30 minutes 15 seconds"
    static std::string FormatSpanFull(Engine::TimeSpan span);

    /// By ticks, whatever the kind of `time`.
    static double ToEpochSeconds(Engine::DateTime time) { return (time - EPOCH_TIME).TotalSeconds(); }
    /// To the nearest millisecond.
    static Engine::DateTime ToEpochDateTime(double seconds) {
        return EPOCH_TIME + Engine::TimeSpan::FromSeconds(seconds);
    }
};

} // namespace QuillmereGames::Fernhollow::Utils
