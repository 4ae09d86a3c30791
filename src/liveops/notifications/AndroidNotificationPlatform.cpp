/*
 * Schedules local notifications on Android from one template per type. Setup registers the channel
 * and fills the templates; a push copies one, adds a random message and a time, and hands it to
 * the notification center. The type's number doubles as the notification id, which is how a launch
 * is traced back to its type.
 */
#include "liveops/notifications/AndroidNotificationPlatform.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "liveops/notifications/NotificationTexts.h"

namespace QuillmereGames::Fernhollow::Notifications {

namespace {

// Registration and templates must share this id, as Android ties a notification to its channel by
// it.
constexpr const char* CHANNEL_ID = "brasswind_notifications";

Platform::NotificationCenter& Center() {
    return Engine::Service<Platform::NotificationCenter>();
}

} // namespace

void AndroidNotificationPlatform::Setup() {
    Center().RegisterChannel({.id = CHANNEL_ID,
                              .name = "Brasswind Default Notification Channel",
                              .description = "All notifications will be shown through this channel."});
    for (const auto& [type, texts] : NotificationTexts::MESSAGES)
        templates[type] = {
            .id = static_cast<int>(type), .channel = CHANNEL_ID, .title = NotificationTexts::GetTitle(type)};
}

void AndroidNotificationPlatform::PushNotification(NotificationType type, Engine::DateTime time) {
    // A type without a template is dropped silently, and so is any push made before Setup.
    if (!templates.contains(type))
        return;
    // A copy, so the text and time set below do not stick to the template.
    Platform::Notification notification = templates.at(type);
    notification.text = NotificationTexts::GetRandomMessage(type);
    // The center is given universal time, whatever zone the caller used.
    notification.fireTime = time.ToUniversalTime();
    Center().Schedule(std::move(notification));
    Engine::Log::Info("[NOTIFICATIONS] " + NameOf(type) + " scheduled.");
}

NotificationType AndroidNotificationPlatform::ComingFromNotification() {
    const auto id = Center().TakeOpenedId();
    // Reverses the cast made in Setup; no id means the game was not opened from a notification.
    return id ? static_cast<NotificationType>(*id) : NotificationType::Unknown;
}

void AndroidNotificationPlatform::RemoveDisplayedNotifications() {
    Center().CancelDisplayed();
}

void AndroidNotificationPlatform::RemovePushedNotifications() {
    Center().CancelScheduled();
}

bool AndroidNotificationPlatform::NotificationsEnabled() {
    const bool enabled = Center().AreEnabled();
    Engine::Log::Info(std::string("Android notifications enabled: ") + (enabled ? "True" : "False"));
    return enabled;
}

void AndroidNotificationPlatform::EnableNotifications() {
    // Turns nothing on by itself: the choice is left to the player in the settings.
    Center().OpenSettings();
}

bool AndroidNotificationStatus::AreNotificationsEnabled() {
    return Center().AreEnabled();
}

} // namespace QuillmereGames::Fernhollow::Notifications
