#pragma once

#include "analytics/NotificationType.h"
#include "engine/base/DateTime.h"

namespace QuillmereGames::Fernhollow::Notifications {

/// The system's local notifications, in the game's terms.
class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;

    virtual void Setup() = 0;
    /// `time` is in UTC or local, as its kind says. It replaces a pending notification of the same type.
    virtual void PushNotification(NotificationType type, Engine::DateTime time) = 0;
    /// `Unknown` when the game was not opened from a notification.
    virtual NotificationType ComingFromNotification() = 0;
    virtual void RemoveDisplayedNotifications() = 0;
    virtual void RemovePushedNotifications() = 0;
    virtual bool NotificationsEnabled() = 0;
    virtual void EnableNotifications() = 0;
};

} // namespace QuillmereGames::Fernhollow::Notifications
