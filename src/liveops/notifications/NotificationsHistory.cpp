/*
 * Counts received notifications by day of the month and type, and converts those counts to and
 * from JSON. Reading a day without a record gives zero; only adding creates one. The limit lookup
 * at the end supplies the number that such a count is compared with.
 */
#include "liveops/notifications/NotificationsHistory.h"

#include "foundations/JsonForms.h"
#include "liveops/notifications/NotificationTexts.h"

namespace QuillmereGames::Fernhollow::Notifications {

namespace {

// Also the ceiling at which `Add` stops counting.
constexpr int UNLIMITED = std::numeric_limits<int>::max();

// `days` may be constant or not, so `Count` and `Add` share this search.
auto FindDay(auto& days, int day) {
    return std::find_if(days.begin(), days.end(), [day](const auto& record) { return record.Day == day; });
}

} // namespace

NotificationsHistory NotificationsHistory::Parse(std::string_view text) {
    NotificationsHistory history;
    for (const Json& json : FromJson<std::vector<Json>>(JsonText::Parse(text))) {
        const bool isRecord = json.contains("Day") && json.contains("Counts") && json["Counts"].is_object();
        // Checked before any member is read, so a malformed day is refused as a whole.
        detail::ExpectJson(isRecord, "a day with its counts", json);
        NotificationDayHistory record{FromJson<int>(json["Day"])};
        for (const auto& count : json["Counts"].items())
            record.Counts[TypeNamed(count.key())] = FromJson<int>(count.value());
        history.days.push_back(std::move(record));
    }
    return history;
}

std::string NotificationsHistory::ToString() const {
    Json json = Json::array();
    for (const NotificationDayHistory& record : days) {
        Json counts = Json::object();
        for (const auto& [type, count] : record.Counts)
            counts[NameOf(type)] = count;
        json.push_back({{"Day", record.Day}, {"Counts", counts}});
    }
    return JsonText::Write(json);
}

int NotificationsHistory::Count(int day, NotificationType type) const {
    const auto record = FindDay(days, day);
    return record != days.end() && record->Counts.contains(type) ? record->Counts.at(type) : 0;
}

void NotificationsHistory::Add(int day, NotificationType type) {
    auto record = FindDay(days, day);
    if (record == days.end())
        record = days.insert(record, {day});
    // A new type starts at zero through `operator[]`; the check keeps the increment from
    // overflowing.
    if (int& count = record->Counts[type]; count < UNLIMITED)
        ++count;
}

void NotificationsHistory::Clean(int today) {
    // With 12 as today, records of days 3 and 11 go, while 12 and 28 stay.
    std::erase_if(days, [today](const auto& record) { return record.Day < today; });
}

int NotificationDailyLimits::Of(NotificationType type) {
    // A type missing from the list, such as `OneWeek`, has no limit of its own.
    for (const auto& [limited, limit] : LIMITS)
        if (limited == type)
            return limit;
    return UNLIMITED;
}

} // namespace QuillmereGames::Fernhollow::Notifications
