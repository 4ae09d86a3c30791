/*
 * Turns time spans into text and back. `Parse` takes the sign and the optional days, leaves the
 * rest to `ScanTimeOfDay`, and checks the range once the sign is applied. `ToString` writes a form
 * that `Parse` reads back to the same ticks.
 */
#include "engine/base/TimeSpan.h"

#include "engine/base/Errors.h"
#include "engine/base/TextScanner.h"

#include <fmt/core.h>

#include <cstdlib>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

/// Digits finer than a tick are dropped.
std::int64_t ScanFraction(TextScanner& scanner) {
    const std::string_view digits = scanner.Digits();
    if (digits.empty())
        scanner.Fail();
    std::int64_t ticks = 0;
    std::int64_t place = TimeSpan::TICKS_PER_SECOND;
    for (const char digit : digits) {
        // The first digit is worth 1,000,000 ticks and the seventh 1, so `.25` gives 2,500,000.
        // From the eighth on `place` is 0.
        place /= 10;
        ticks += (digit - '0') * place;
    }
    return ticks;
}

} // namespace

TimeSpan TimeSpan::ScanTimeOfDay(TextScanner& scanner) {
    std::int64_t ticks = scanner.Number(0, 23) * TICKS_PER_HOUR;
    scanner.Expect(':');
    ticks += scanner.Number(0, 59) * TICKS_PER_MINUTE;
    if (scanner.Accept(':')) {
        ticks += scanner.Number(0, 59) * TICKS_PER_SECOND;
        if (scanner.Accept('.'))
            ticks += ScanFraction(scanner);
    }
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TextScanner scanner(text, "a time span such as 01:30:00 or 2.12:00:00");
    const bool negative = scanner.Minus();
    Wide ticks = 0;
    // A dot means days only ahead of the first colon. A missing dot gives `npos`, the largest
    // value, so `01:30:00` skips this.
    if (text.find('.') < text.find(':')) {
        ticks = scanner.Number(0, MAX.Days()) * TICKS_PER_DAY;
        scanner.Expect('.');
    }
    ticks += ScanTimeOfDay(scanner).ticks;
    scanner.ExpectEnd();

    // `MIN` is one tick further from zero than `MAX`, so its text fits only when negated in the
    // wide type before the range check.
    if (negative)
        ticks = -ticks;
    if (ticks < MIN.ticks || ticks > MAX.ticks)
        scanner.Fail();
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::string TimeSpan::ToString() const {
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0)
        text += fmt::format("{}.", std::abs(Days()));
    // Each component is made positive by itself, because negating the ticks of `MIN` would
    // overflow.
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t fraction = ticks % TICKS_PER_SECOND)
        text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

void TimeSpan::ThrowTooLong() {
    throw OverflowError("The duration is too long for a time span.");
}

} // namespace QuillmereGames::Fernhollow::Engine
