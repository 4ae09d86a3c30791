#pragma once

#include "liveops/notifications/INotificationPlatform.h"
#include "platform/NotificationCenter.h"

#include <map>

namespace QuillmereGames::Fernhollow::Notifications {

/// Shows the game's notifications through the system's notification centre, on one channel. A notification's id is its
/// type's value.
class AndroidNotificationPlatform : public INotificationPlatform {
public:
    void Setup() override;
    void PushNotification(NotificationType type, Engine::DateTime time) override;
    NotificationType ComingFromNotification() override;
    void RemoveDisplayedNotifications() override;
    void RemovePushedNotifications() override;
    bool NotificationsEnabled() override;
    void EnableNotifications() override;

private:
    std::map<NotificationType, Platform::Notification> templates;
};

/// Asks the system whether it shows the game's notifications, without a platform having been set up.
class AndroidNotificationStatus {
public:
    static bool AreNotificationsEnabled();
};

} // namespace QuillmereGames::Fernhollow::Notifications
