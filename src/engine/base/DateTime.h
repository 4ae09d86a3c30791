#pragma once

#include "engine/base/TimeSpan.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time from year 1 to 9999, as 100 ns ticks since the start of year 1, with the clock it was read from.
/// Comparisons and differences look at the ticks alone. Adding a span stops at `MIN` and `MAX`.
class DateTime {
public:
    /// `MIN`, which is also the default, stands for "never".
    static const DateTime MIN, MAX, UNIX_EPOCH;

    constexpr DateTime() = default;

    /// A date that does not exist is an `ArgumentError`.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    /// Reads either text form. A time that ends in Z is UTC, one with an offset is converted to local time, and any
    /// other is unspecified.
    static DateTime Parse(std::string_view text);

    /// ISO 8601 that keeps the kind, with no trailing zeros in the fraction: `2026-03-02T12:00:00.25Z`.
    std::string ToString() const;
    /// Month first, in whole seconds and without the kind: `03/02/2026 12:00:00`.
    std::string ToGeneralString() const;

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    constexpr DateTime WithKind(DateTimeKind newKind) const { return {TimeSpan::FromTicks(ticks), newKind}; }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }

    /// The midnight that starts this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TICKS_PER_DAY); }

    /// An unspecified time is taken to be on the other clock. `MIN` and `MAX` are never shifted.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    constexpr DateTime operator+(TimeSpan span) const { return {TimeSpan::FromTicks(ticks) + span, kind}; }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    static constexpr std::int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;

    constexpr DateTime(TimeSpan sinceYearOne, DateTimeKind kind)
        : ticks(std::clamp<std::int64_t>(sinceYearOne.Ticks(), 0, MAX_TICKS)), kind(kind) {}

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MIN;
inline constexpr DateTime DateTime::MAX{TimeSpan::MAX, DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::UNIX_EPOCH{TimeSpan::FromDays(719'162), DateTimeKind::Utc};

} // namespace QuillmereGames::Fernhollow::Engine
