#pragma once

#include "engine/scene/Scene.h"
#include "liveops/notifications/INotificationPlatform.h"
#include "liveops/notifications/NotificationQueue.h"
#include "liveops/notifications/NotificationsHistory.h"

namespace QuillmereGames::Fernhollow::Notifications {

/// Reminds the player to come back. Times are queued during play and handed to the system when the game loses focus,
/// within the day's window and limits; on return everything is cancelled. Its object outlives the scene.
class NotificationManager : public Engine::Component {
public:
    /// Null in a scene without one.
    static NotificationManager* Instance() { return Engine::Scene::FindCached<NotificationManager>(); }

    bool Initialized() const { return initialized; }
    /// What the player tapped to open the game, or `Unknown`.
    NotificationType CameFromNotification() const { return cameFromNotification; }

    /// Sets the one time, in UTC, that a type can have. Before the start has finished, and for a type that the remote
    /// configuration does not allow, it does nothing.
    void CheckAndAdd(NotificationType type, Engine::DateTime time);

    void ScheduleEventStarted(Engine::DateTime time) { CheckAndAdd(EventStarted, time); }
    void ScheduleEventEnded(Engine::DateTime time) { CheckAndAdd(EventEnding, time); }
    void ScheduleSpecialOfferStarted(Engine::DateTime time) { CheckAndAdd(SpecialOfferStarted, time); }
    void ScheduleSpecialOfferEnded(Engine::DateTime time) { CheckAndAdd(SpecialOfferEnding, time); }
    void ScheduleOfflineCashReached(Engine::DateTime time) { CheckAndAdd(OfflineCashReached, time); }
    void ScheduleSeasonPassRefreshed(Engine::DateTime time) { CheckAndAdd(SeasonPassRefreshed, time); }
    void ScheduleDailyRewardAvailable(Engine::DateTime time) { CheckAndAdd(DailyRewardAvailable, time); }
    void SchedulePowerUpAvailable(Engine::DateTime time) { CheckAndAdd(PowerUpAvailable, time); }
    void SchedulePowerUpExpired(Engine::DateTime time) { CheckAndAdd(PowerUpExpired, time); }
    void ScheduleTwentyFourHours(Engine::DateTime time) { CheckAndAdd(TwentyFourHours, time); }
    void ScheduleOneWeek(Engine::DateTime time) { CheckAndAdd(OneWeek, time); }

    /// Whether the system shows the game's notifications; false until the start has reached it.
    bool NotificationsEnabled() const { return platform && platform->NotificationsEnabled(); }
    /// Asks for the system's notification settings.
    void EnableNotifications() const;

private:
    using enum NotificationType;

    void Start() override;
    void OnApplicationFocus(bool focused) override;

    Engine::Task<> Init();
    void QueueReminders();
    void Push();
    void Store();
    void CountReceived();
    void NoticeReturn();
    Engine::DateTime ClampToDay(Engine::DateTime time) const;

    std::unique_ptr<INotificationPlatform> platform;
    NotificationQueue queue;
    NotificationsHistory history;
    std::vector<NotificationType> allowed;
    /// The local times of day between which a notification may be shown.
    Engine::TimeSpan morning, night;
    NotificationType cameFromNotification = Unknown;
    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow::Notifications
