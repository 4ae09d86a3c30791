/*
 * Checks time spans, dates and the clock, down to single ticks of 100 nanoseconds. Text is parsed
 * and written back to show that nothing is lost, and the limits of both types are tried. Tests
 * that depend on local time set the zone to New York first, so the result does not depend on the
 * machine.
 */
#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "engine/base/Services.h"
#include "support/TimeZone.h"

#include <gtest/gtest.h>

#include <thread>

namespace QuillmereGames::Fernhollow::Engine {

using Testing::TimeZone;

TEST(TimeSpan, TextKeepsEveryTick) {
    // MIN is one tick longer than MAX, so it has no positive counterpart and cannot be written or
    // parsed by way of its negation.
    const std::pair<TimeSpan, const char*> cases[] = {{TimeSpan::ZERO, "00:00:00"},
                                                      {TimeSpan::FromMinutes(90), "01:30:00"},
                                                      {TimeSpan::FromHours(-49.5), "-2.01:30:00"},
                                                      {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
                                                      {TimeSpan::FromTicks(-1), "-00:00:00.0000001"},
                                                      {TimeSpan::MAX, "10675199.02:48:05.4775807"},
                                                      {TimeSpan::MIN, "-10675199.02:48:05.4775808"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(span.ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), span) << text;
    }
    // A bare number is refused, as are hours of 24, minutes of 60, trailing characters and a span
    // just beyond MAX.
    for (const char* text : {"", "300", "1.5", "24:00:00", "00:60:00", "00:00:01.", "01:00:00x", "10675199.03:00:00"})
        EXPECT_THROW(TimeSpan::Parse(text), FormatError) << text;
}

TEST(TimeSpan, RoundsToTheMillisecondAndNeverWrapsRound) {
    // A half goes away from zero: 2.5 becomes 3 milliseconds, at 10,000 ticks each.
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 30'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-2.5).Ticks(), -30'000);
    // Making a span that is too long throws, while the sums below stop at the limit.
    EXPECT_THROW(TimeSpan::FromDays(1e8), OverflowError);
    EXPECT_EQ(TimeSpan::MAX + TimeSpan::FromDays(1), TimeSpan::MAX);
    EXPECT_EQ(DateTime::UNIX_EPOCH + TimeSpan::MAX, DateTime::MAX);
    EXPECT_EQ(DateTime::UNIX_EPOCH - TimeSpan::MAX, DateTime::MIN);
}

TEST(DateTime, TextKeepsTheKindAndEveryTick) {
    // Times with an offset are written back in local time, so -05:00 in January and -04:00 in July
    // come out unchanged only in this zone.
    const TimeZone zone(TimeZone::NEW_YORK);
    for (const char* text : {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999", "2024-02-29T23:59:50.25Z",
                             "1969-12-31T10:00:00Z", "2026-01-15T08:00:00-05:00", "2026-07-15T08:00:00.0000001-04:00"})
        EXPECT_EQ(DateTime::Parse(text).ToString(), text);

    EXPECT_EQ(DateTime::Parse("1970-01-01T00:00:00Z").Ticks(), 621'355'968'000'000'000);
    // 02:00 at +05:30 is 20:30 UTC on the day before, which is 15:30 in New York.
    EXPECT_EQ(DateTime::Parse("2026-01-15T02:00:00+05:30").ToString(), "2026-01-14T15:30:00-05:00");
    // The month comes first in this form, so 03/02 is the second of March.
    EXPECT_EQ(DateTime(2026, 3, 2, 9, 5, 7).ToGeneralString(), "03/02/2026 09:05:07");
    EXPECT_EQ(DateTime::Parse("03/02/2026 09:05:07").ToString(), "2026-03-02T09:05:07");
}

TEST(DateTime, RefusesDatesThatDoNotExist) {
    for (const char* text : {"", "soon", "2026-02-29T00:00:00Z", "2026-13-01", "0000-01-01", "2026-03-02T12:00:00Zx"})
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
    // Impossible parts are an ArgumentError, whereas impossible text is a FormatError.
    EXPECT_THROW(DateTime(2026, 4, 31), ArgumentError);
    EXPECT_THROW(DateTime::FromTicks(-1), ArgumentError);
}

TEST(DateTime, ConvertsAcrossAChangeOfTheClocks) {
    const TimeZone zone(TimeZone::NEW_YORK);
    // In March the clocks go from 02:00 to 03:00 at 07:00 UTC, so one minute of UTC takes local
    // time from 01:59 to 03:00.
    const std::pair<const char*, const char*> cases[] = {{"2026-03-08T06:59:00Z", "2026-03-08T01:59:00-05:00"},
                                                         {"2026-03-08T07:00:00Z", "2026-03-08T03:00:00-04:00"},
                                                         {"2026-11-01T07:00:00Z", "2026-11-01T02:00:00-05:00"}};
    for (const auto& [utc, local] : cases) {
        EXPECT_EQ(DateTime::Parse(utc).ToLocalTime().ToString(), local);
        EXPECT_EQ(DateTime::Parse(local).ToUniversalTime().ToString(), utc);
    }
    // The earliest date stays as it is, with no offset applied.
    EXPECT_EQ(DateTime::MIN.ToUniversalTime(), DateTime::MIN);
}

TEST(Clock, OnlyAVirtualClockAdvancesAndWorkersSeeIt) {
    const Services game;
    // The clock is still the real one, so this must change nothing; the 600 seconds only allow for
    // a slow run.
    Clock::Advance(TimeSpan::FromDays(400));
    EXPECT_NEAR((Clock::UtcNow() - DateTime::UNIX_EPOCH).TotalSeconds(), std::time(nullptr), 600);

    Clock::SetVirtual(DateTime::Parse("2026-03-02T12:00:00Z"));
    // Thirteen hours back from noon is 23:00 on the day before, and another thread must read the
    // same time.
    Clock::Advance(TimeSpan::FromHours(-13));
    std::thread([] { EXPECT_EQ(Clock::UtcNow().ToString(), "2026-03-01T23:00:00Z"); }).join();
}

} // namespace QuillmereGames::Fernhollow::Engine
