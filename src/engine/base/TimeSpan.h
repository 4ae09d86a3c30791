/*
 * Keeps a duration in one signed 64-bit count, which the comparisons use directly. The factories
 * that take a `double` all pass through `FromMilliseconds`, where the range is checked and the
 * value rounded; they throw on what does not fit. The arithmetic operators instead compute in 128
 * bits and clamp in `Saturated`, so they do not throw.
 */
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace QuillmereGames::Fernhollow::Engine {

class TextScanner;

/// A duration, as a signed count of 100 ns ticks. Sums and differences stop at `MIN` and `MAX`.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    // Only declared here, since the class is still incomplete and cannot yet have constant objects
    // of its own type; the values follow below the class.
    static const TimeSpan ZERO, MIN, MAX;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    /// These round to the millisecond, halves away from zero. What does not fit is an `OverflowError`.
    static constexpr TimeSpan FromMilliseconds(double milliseconds) {
        // The integer division rounds down to 922,337,203,685,477, which a `double` holds exactly.
        // Even at that limit the rounded value times 10,000 still fits in 64 bits.
        constexpr double LIMIT = INT64_MAX / TICKS_PER_MILLISECOND;
        // Written as a negated range test so that NaN, which fails both comparisons, is refused as
        // well.
        if (!(milliseconds >= -LIMIT && milliseconds <= LIMIT))
            ThrowTooLong();
        // The cast truncates toward zero, so the half is added away from zero first: 2.5 becomes 3
        // and -2.5 becomes -3.
        const auto rounded = static_cast<std::int64_t>(milliseconds + (milliseconds < 0 ? -0.5 : 0.5));
        return TimeSpan(rounded * TICKS_PER_MILLISECOND);
    }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static constexpr TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static constexpr TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    /// The text form is `[-][d.]hh:mm:ss[.fffffff]`, in saves and in content alike.
    static TimeSpan Parse(std::string_view text);
    std::string ToString() const;

    /// Reads the `hh:mm[:ss[.fffffff]]` that spans and dates have in common.
    static TimeSpan ScanTimeOfDay(TextScanner& scanner);

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The components, all negative for a negative span.
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    // Division and remainder both truncate toward zero, so -90 minutes has -1 hours and -30
    // minutes.
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }

    // A `double` holds whole ticks exactly only up to 2^53, about 28 years; the totals of longer
    // spans may be off in the last places.
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }

    /// The total seconds, truncated toward zero.
    constexpr std::int64_t WholeSeconds() const { return ticks / TICKS_PER_SECOND; }

    // One operand is widened before the operation, so the sum itself cannot overflow and
    // `Saturated` sees the true result.
    constexpr TimeSpan operator+(TimeSpan other) const { return Saturated(Wide(ticks) + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return Saturated(Wide(ticks) - other.ticks); }
    // `-MIN` has no 64-bit value and gives `MAX`, so negating twice does not lead back to `MIN`.
    constexpr TimeSpan operator-() const { return Saturated(-Wide(ticks)); }
    // The product of the ticks and a factor of up to 64 bits fits in 128 bits. Fractional factors
    // are not accepted.
    constexpr TimeSpan operator*(std::integral auto factor) const { return Saturated(Wide(ticks) * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    using Wide = __int128;

    // Private and explicit, so that a bare number does not turn into a span; callers name the unit
    // through a factory.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    static constexpr TimeSpan Saturated(Wide ticks) {
        return TimeSpan(ticks > INT64_MAX ? INT64_MAX : ticks < INT64_MIN ? INT64_MIN : std::int64_t(ticks));
    }
    [[noreturn]] static void ThrowTooLong();

    std::int64_t ticks = 0;
};

inline constexpr TimeSpan TimeSpan::ZERO;
inline constexpr TimeSpan TimeSpan::MIN = FromTicks(INT64_MIN);
inline constexpr TimeSpan TimeSpan::MAX = FromTicks(INT64_MAX);

} // namespace QuillmereGames::Fernhollow::Engine
