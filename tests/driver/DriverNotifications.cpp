/*
 * Leaves the game in the background and brings it back through a pending notification. The
 * notification's number and its type name are converted into each other, so callers work with
 * names alone.
 */
#include "driver/Driver.h"
#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "engine/scene/Application.h"
#include "liveops/notifications/NotificationTexts.h"
#include "platform/local/LocalNotificationCenter.h"

namespace QuillmereGames::Fernhollow::Testing {

using namespace Engine;
using Platform::LocalNotificationCenter;

void Driver::Leave() {
    Application::Current().EnterBackground();
}

std::vector<PendingNotification> Driver::PendingNotifications() const {
    std::vector<PendingNotification> pending;
    for (const auto& notification : Service<LocalNotificationCenter>().Pending()) {
        const auto type = static_cast<Notifications::NotificationType>(notification.id);
        pending.push_back({NameOf(type), notification.title, notification.text, notification.fireTime});
    }
    return pending;
}

void Driver::ReturnThrough(const std::string& type) {
    for (const PendingNotification& pending : PendingNotifications()) {
        if (pending.type != type)
            continue;
        // The notification is opened before `Away` brings the game to the foreground, so the tap
        // is already known when the game returns.
        Service<LocalNotificationCenter>().Open(static_cast<int>(Notifications::TypeNamed(type)));
        // One due in 90 seconds moves the clock by 91. If its time has already passed, the
        // difference is raised to zero and the clock moves by one second, never backwards.
        Away(std::max(pending.at - Clock::UtcNow(), TimeSpan::ZERO).TotalSeconds() + 1);
        return;
    }
    throw ArgumentError("No notification of the type '" + type + "' is pending.");
}

} // namespace QuillmereGames::Fernhollow::Testing
