/*
 * Writes the scheduling, removal and enabling requests to the log and keeps no state between
 * calls. The two queries answer with fixed values, so a caller runs through its usual steps
 * without a notification ever being shown.
 */
#include "liveops/notifications/EditorNotificationPlatform.h"

#include "engine/base/Log.h"
#include "liveops/notifications/NotificationTexts.h"

namespace QuillmereGames::Fernhollow::Notifications {

using Engine::Log;

void EditorNotificationPlatform::Setup() {
    Log::Info("[NOTIFICATIONS] Editor notifications setup done.");
}

void EditorNotificationPlatform::PushNotification(NotificationType type, Engine::DateTime time) {
    Log::Info("[NOTIFICATIONS] Scheduled notification " + NameOf(type) + ", will be shown at " +
              time.ToGeneralString() + ".");
}

// No notification is shown here that could be tapped, so a caller that checks for `Unknown`
// reports no opening.
NotificationType EditorNotificationPlatform::ComingFromNotification() {
    return NotificationType::Unknown;
}

void EditorNotificationPlatform::RemoveDisplayedNotifications() {
    Log::Info("[NOTIFICATIONS] Removed all displayed notifications.");
}

void EditorNotificationPlatform::RemovePushedNotifications() {
    Log::Info("[NOTIFICATIONS] Removed all scheduled notifications.");
}

// Stays false even after `EnableNotifications`, which only logs.
bool EditorNotificationPlatform::NotificationsEnabled() {
    return false;
}

void EditorNotificationPlatform::EnableNotifications() {
    Log::Info("[NOTIFICATIONS] Enabling notifications.");
}

} // namespace QuillmereGames::Fernhollow::Notifications
