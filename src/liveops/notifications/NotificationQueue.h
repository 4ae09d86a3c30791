#pragma once

#include "analytics/NotificationType.h"
#include "engine/base/DateTime.h"

#include <optional>
#include <vector>

namespace QuillmereGames::Fernhollow::Notifications {

/// At most one time for each type of notification. The order decides which are shown on a crowded day: a type keeps its
/// place when its time changes, and a new one takes the place last freed, or else goes to the end.
class NotificationQueue {
public:
    struct Entry {
        NotificationType type;
        Engine::DateTime time;
    };

    /// The stored form is a JSON object of UTC times by type name. Anything else is an `Engine::Error`.
    static NotificationQueue Parse(std::string_view text);
    std::string ToString() const;

    void Set(NotificationType type, Engine::DateTime time);
    void Remove(NotificationType type);
    std::vector<Entry> Entries() const;

private:
    std::optional<std::size_t> PlaceOf(NotificationType type) const;

    std::vector<std::optional<Entry>> places;
    std::vector<std::size_t> freed;
};

} // namespace QuillmereGames::Fernhollow::Notifications
