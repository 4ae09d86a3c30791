/*
 * Turns dates into ticks and back, leaving the calendar to the chrono library and the zone rules
 * to the C library. Building and parsing both go through Midnight, which turns down days that do
 * not exist, and then add the time of day. Conversions between UTC and local time shift the ticks
 * by the offset in force at that moment, so they depend on the computer's zone.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Errors.h"
#include "engine/base/TextScanner.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <optional>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

bool InRange(int value, int least, int most) {
    return value >= least && value <= most;
}

std::chrono::year_month_day CalendarDay(DateTime time) {
    // Counting from midnight to midnight gives whole days, so times before 1970 need no rounding:
    // 18:00 on 31 December 1969 is day -1.
    return std::chrono::sys_days(std::chrono::days((time.Date() - DateTime::UNIX_EPOCH).Days()));
}

std::optional<DateTime> Midnight(int year, int month, int day) {
    const auto date = std::chrono::year(year) / month / day;
    // The plain integers are checked too, because chrono keeps months and days in a small type
    // that cannot hold every int. `ok` then refuses days such as 30 February.
    if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31) || !date.ok())
        return std::nullopt;
    const auto days = std::chrono::sys_days(date).time_since_epoch().count();
    // The sum inherits UTC from UNIX_EPOCH, so the kind has to be reset.
    return (DateTime::UNIX_EPOCH + TimeSpan::FromDays(1) * days).WithKind(DateTimeKind::Unspecified);
}

/// How far local time is ahead of UTC at an instant, in whole minutes as the text form has it.
TimeSpan ZoneOffsetAt(DateTime utc) {
    // A zero offset keeps "never" equal to MIN through conversions in both directions.
    if (utc == DateTime::MIN || utc == DateTime::MAX)
        return TimeSpan::ZERO;
    const std::time_t seconds = (utc - DateTime::UNIX_EPOCH).WholeSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromMinutes(1) * (local.tm_gmtoff / 60);
}

/// The first look-up can fall on the wrong side of a change of the clocks; the second does not.
TimeSpan ZoneOffsetOfLocal(DateTime local) {
    // Say the offset goes from -05:00 to -04:00 at 07:00 UTC. Local 04:00 that day is first looked
    // up as 04:00 UTC, giving -5 hours; the second look-up, at 09:00 UTC, gives the right -4.
    return ZoneOffsetAt(local - ZoneOffsetAt(local));
}

std::string ZoneText(DateTime time) {
    if (time.Kind() != DateTimeKind::Local)
        return time.Kind() == DateTimeKind::Utc ? "Z" : "";
    const TimeSpan offset = ZoneOffsetOfLocal(time);
    // The sign comes from the whole offset, since the hours of -00:30 are zero and carry none.
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan::ZERO ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

DateTime ScanDay(TextScanner& scanner) {
    const int first = scanner.Number(1, 9999);
    const bool monthFirst = scanner.Accept('/');
    if (!monthFirst)
        scanner.Expect('-');
    // This is the day in 03/02/2026 but the month in 2026-03-02, hence the limit of 31; Midnight
    // refuses a month above 12.
    const int second = scanner.Number(1, 31);
    scanner.Expect(monthFirst ? '/' : '-');
    const int third = scanner.Number(1, 9999);

    const auto day = monthFirst ? Midnight(third, first, second) : Midnight(first, second, third);
    if (!day)
        scanner.Fail();
    return *day;
}

DateTime ScanZone(TextScanner& scanner, DateTime time) {
    if (scanner.Accept('Z'))
        return time.WithKind(DateTimeKind::Utc);
    const bool ahead = scanner.Accept('+');
    if (!ahead && !scanner.Accept('-'))
        return time;
    const TimeSpan offset = TimeSpan::ScanTimeOfDay(scanner);
    // Without this, MIN written with -02:00 would become 02:00 and no longer equal MIN.
    if (time == DateTime::MIN || time == DateTime::MAX)
        return time.WithKind(DateTimeKind::Local);
    // 12:00+02:00 becomes 10:00, which is UTC though still unspecified, and ToLocalTime reads it
    // as such.
    return (ahead ? time - offset : time + offset).ToLocalTime();
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    const auto midnight = Midnight(year, month, day);
    if (!midnight || !InRange(hour, 0, 23) || !InRange(minute, 0, 59) || !InRange(second, 0, 59))
        throw ArgumentError(fmt::format("There is no date {}-{}-{} {}:{}:{}.", year, month, day, hour, minute, second));
    ticks = (*midnight + TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second)).ticks;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    // Checked here because the private constructor would silently clamp.
    if (ticks < 0 || ticks > MAX_TICKS)
        throw ArgumentError(fmt::format("There is no date of {} ticks.", ticks));
    return {TimeSpan::FromTicks(ticks), kind};
}

DateTime DateTime::Parse(std::string_view text) {
    TextScanner scanner(text, "a date such as 2026-03-02T12:00:00Z");
    DateTime time = ScanDay(scanner);
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        time += TimeSpan::ScanTimeOfDay(scanner);
        time = ScanZone(scanner, time);
    }
    scanner.ExpectEnd();
    return time;
}

std::string DateTime::ToString() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), TimeOfDay().ToString());
    // Only a fraction may lose its zeros; those of 12:00:00 belong to the time.
    if (ticks % TimeSpan::TICKS_PER_SECOND != 0)
        text.erase(text.find_last_not_of('0') + 1);
    return text + ZoneText(*this);
}

std::string DateTime::ToGeneralString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : (*this + ZoneOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return kind == DateTimeKind::Utc ? *this : (*this - ZoneOffsetOfLocal(*this)).WithKind(DateTimeKind::Utc);
}

} // namespace QuillmereGames::Fernhollow::Engine
