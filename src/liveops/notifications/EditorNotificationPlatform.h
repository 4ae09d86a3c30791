#pragma once

#include "liveops/notifications/INotificationPlatform.h"

namespace QuillmereGames::Fernhollow::Notifications {

/// Only logs what it is asked, for running where the system has no notifications.
class EditorNotificationPlatform : public INotificationPlatform {
public:
    void Setup() override;
    void PushNotification(NotificationType type, Engine::DateTime time) override;
    NotificationType ComingFromNotification() override;
    void RemoveDisplayedNotifications() override;
    void RemovePushedNotifications() override;
    bool NotificationsEnabled() override;
    void EnableNotifications() override;
};

} // namespace QuillmereGames::Fernhollow::Notifications
