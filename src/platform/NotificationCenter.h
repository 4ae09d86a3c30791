#pragma once

#include "engine/base/DateTime.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Platform {

/// A group of notifications as the system's settings list it. Channels are of ordinary importance and quiet: no badge,
/// light or vibration, nothing past do-not-disturb, and no text on the lock screen.
struct NotificationChannel {
    std::string id, name, description;
};

struct Notification {
    int id = 0;
    std::string channel, title, text;
    /// In UTC. A time that has passed means at once.
    Engine::DateTime fireTime;
};

/// The system's local notifications.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(NotificationChannel channel) = 0;

    /// Replaces a scheduled notification of the same id. Its channel must have been registered.
    virtual void Schedule(Notification notification) = 0;
    virtual void CancelScheduled() = 0;
    virtual void CancelDisplayed() = 0;

    /// The notification whose tap brought the game to the front. Each tap is given once.
    virtual std::optional<int> TakeOpenedId() = 0;

    virtual bool AreEnabled() const = 0;
    virtual void OpenSettings() = 0;
};

} // namespace QuillmereGames::Fernhollow::Platform
