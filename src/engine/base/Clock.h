#pragma once

#include "engine/base/DateTime.h"

#include <atomic>

namespace QuillmereGames::Fernhollow::Engine {

/// The running game's one source of the date and time, readable from any thread. It is the computer's clock until
/// `SetVirtual` stops it; from then on only `Advance` moves it.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    static void SetVirtual(DateTime now);
    static bool IsVirtual();

    /// Moves a virtual clock, forwards or backwards. The real one is left alone.
    static void Advance(TimeSpan span);

private:
    static constexpr std::int64_t REAL = -1;

    std::atomic<std::int64_t> virtualTicks = REAL;
};

} // namespace QuillmereGames::Fernhollow::Engine
