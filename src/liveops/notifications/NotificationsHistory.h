#pragma once

#include "analytics/NotificationType.h"

#include <map>
#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Notifications {

struct NotificationDayHistory {
    /// Of the month, so a record also answers for later months until it is cleaned away.
    int Day = 0;
    std::map<NotificationType, int> Counts;
};

/// How many notifications of each type have been received on recent days.
class NotificationsHistory {
public:
    /// The stored form is a JSON array of the days. Anything else is an `Engine::Error`.
    static NotificationsHistory Parse(std::string_view text);
    std::string ToString() const;

    int Count(int day, NotificationType type) const;
    void Add(int day, NotificationType type);
    /// Forgets the days of the month before this one.
    void Clean(int today);

private:
    std::vector<NotificationDayHistory> days;
};

/// Once this many of a type have been received on a day, no more are pushed for that day.
struct NotificationDailyLimits {
    using enum NotificationType;

    static constexpr std::pair<NotificationType, int> LIMITS[] = {
        {EventStarted, 1},       {EventEnding, 1},          {SpecialOfferStarted, 1}, {SpecialOfferEnding, 1},
        {OfflineCashReached, 2}, {DailyRewardAvailable, 1}, {PowerUpAvailable, 2},    {TwentyFourHours, 1}};

    static int Of(NotificationType type);
};

} // namespace QuillmereGames::Fernhollow::Notifications
