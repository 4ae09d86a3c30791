/*
 * Reads the time from one number in the game's Clock: the ticks of a frozen UTC time, or REAL,
 * which sends the reading to the system clock.
 */
#include "engine/base/Clock.h"

#include "engine/base/Services.h"

#include <chrono>

namespace QuillmereGames::Fernhollow::Engine {

DateTime Clock::UtcNow() {
    if (const std::int64_t ticks = GameLocal<Clock>().virtualTicks; ticks != REAL)
        return DateTime::FromTicks(ticks, DateTimeKind::Utc);

    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UNIX_EPOCH + TimeSpan::FromTicks(sinceEpoch.count());
}

void Clock::SetVirtual(DateTime now) {
    // Stored as UTC, whatever kind came in, because UtcNow labels these ticks as UTC.
    GameLocal<Clock>().virtualTicks = now.ToUniversalTime().Ticks();
}

bool Clock::IsVirtual() {
    return GameLocal<Clock>().virtualTicks != REAL;
}

void Clock::Advance(TimeSpan span) {
    if (IsVirtual())
        SetVirtual(UtcNow() + span);
}

} // namespace QuillmereGames::Fernhollow::Engine
