/*
 * Keeps a queue of planned reminder times while the game is in use and hands it to the platform
 * each time focus is lost. On return, the times that have passed are counted into the history, and
 * everything shown or pending in the system is cleared. That loses no plans, because the queue
 * stays and the next loss of focus pushes it again. Queue and history are stored as text in the
 * preferences and read back at the start. Until `Init` has finished, focus changes and new times
 * are ignored.
 */
#include "liveops/notifications/NotificationManager.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/RemoteJson.h"
#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "liveops/notifications/AndroidNotificationPlatform.h"
#include "liveops/notifications/NotificationTexts.h"
#include "liveops/offers/OffersManager.h"
#include "liveops/seasonpass/SeasonPassManager.h"
#include "platform/Preferences.h"

namespace QuillmereGames::Fernhollow::Notifications {

COMPONENT(NotificationManager);

using Engine::Clock;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {

constexpr const char* QUEUE_KEY = "notifications_queue";
constexpr const char* HISTORY_KEY = "notifications_history";
// Counted over all types together for one date of showing; `NotificationDailyLimits` limits each
// type on its own.
constexpr int MOST_PER_DAY = 2;

/// Empty when nothing is stored, or nothing that can be read.
template <class T>
T ReadStored(const std::string& key) {
    // Parsing is all or nothing: one type name that is no longer known discards the whole stored
    // text. Errors that are not an `Engine::Error` pass through to the caller.
    try {
        if (const auto text = Engine::Service<Platform::Preferences>().Find(key))
            return T::Parse(*text);
    } catch (const Engine::Error& error) {
        Engine::Log::Error("[NOTIFICATIONS] Starting with an empty " + key + ": " + error.what());
    }
    return {};
}

} // namespace

void NotificationManager::Start() {
    // A scene that is loaded again brings a second one.
    if (Instance() != this) {
        Object().Destroy();
        return;
    }
    Object().KeepAcrossScenes();
    // `Start` does not wait for this task; `initialized` tells when it is done.
    Init().Forget();
}

Engine::Task<> NotificationManager::Init() {
    const auto& config = Database::RemoteConfig::Instance();
    co_await Engine::WaitUntil([&config] { return config.Initialized(); });
    // The platform exists before the settings are loaded, so `NotificationsEnabled` can already
    // ask it while `CheckAndAdd` still refuses.
    platform = std::make_unique<AndroidNotificationPlatform>();
    platform->Setup();
    NoticeReturn();

    allowed = config.Fetch<std::vector<NotificationType>>("notifications_allowed");
    morning = TimeSpan::FromHours(config.Fetch<int>("notifications_time_morning"));
    night = TimeSpan::FromHours(config.Fetch<int>("notifications_time_night"));
    queue = ReadStored<NotificationQueue>(QUEUE_KEY);
    history = ReadStored<NotificationsHistory>(HISTORY_KEY);
    CountReceived();
    // Has to come after the stored queue is read. A time accepted earlier would overwrite the
    // stored queue with a nearly empty one, and then be lost itself when the queue is read.
    initialized = true;
    Engine::Log::Info("Notifications initialized!");
}

void NotificationManager::OnApplicationFocus(bool focused) {
    if (!initialized)
        return;
    if (focused) {
        CountReceived();
        NoticeReturn();
    } else {
        // Reminders must be queued before the push to be part of it. Storing comes last, so that
        // the saved queue lacks the past entries dropped by `Push`; otherwise the next start would
        // count them again.
        QueueReminders();
        Push();
        Store();
    }
}

void NotificationManager::CheckAndAdd(NotificationType type, DateTime time) {
    if (!initialized || std::find(allowed.begin(), allowed.end(), type) == allowed.end())
        return;
    // `ClampToDay` later converts this time to local time, so it has to be marked as UTC.
    queue.Set(type, time.WithKind(Engine::DateTimeKind::Utc));
    // A window can be closed without ever losing focus.
    Engine::Service<Platform::Preferences>().SetString(QUEUE_KEY, queue.ToString());
}

void NotificationManager::EnableNotifications() const {
    if (platform)
        platform->EnableNotifications();
}

// Runs at each loss of focus and replaces the earlier times, so the 24 hours and the 7 days run
// from the latest departure.
void NotificationManager::QueueReminders() {
    const DateTime now = Clock::UtcNow();
    CheckAndAdd(TwentyFourHours, now + TimeSpan::FromHours(24));
    CheckAndAdd(OneWeek, now + TimeSpan::FromDays(7));

    if (const auto* seasons = SeasonPass::SeasonPassManager::Instance(); seasons && seasons->Current())
        CheckAndAdd(SeasonPassRefreshed, now + seasons->Current()->TimeRemaining());

    if (const auto* offers = Offers::OffersManager::Instance(); offers && offers->Initialized()) {
        if (offers->OfferAvailable())
            CheckAndAdd(SpecialOfferEnding, now + offers->TimeLeft());
        else
            CheckAndAdd(SpecialOfferStarted, now + offers->TimeToNextEvent());
    }
}

void NotificationManager::Push() {
    const DateTime now = Clock::UtcNow();
    std::map<DateTime, int> pushedByDate;
    // `Entries` returns a copy, so removing from the queue does not disturb this loop.
    for (const auto& [type, queued] : queue.Entries()) {
        // Covers both entries counted on the last return and those whose time came during play,
        // when nothing was pending in the system.
        if (queued < now) {
            queue.Remove(type);
            continue;
        }
        const DateTime time = ClampToDay(queued);
        // Checked before the day's counter goes up, so a type that has reached its own limit takes
        // no place from another.
        if (history.Count(time.Day(), type) >= NotificationDailyLimits::Of(type))
            continue;
        // The queue's order decides: with three entries for one date, the first two are pushed.
        // The third stays in the queue and gets another chance at the next push.
        if (++pushedByDate[time.Date()] <= MOST_PER_DAY)
            platform->PushNotification(type, time);
    }
}

/// A time outside the window becomes the local morning of the same date, so a late one is shown early.
DateTime NotificationManager::ClampToDay(DateTime time) const {
    // Both ends of the window are included. With a window from 9 to 21, 21:00 is returned as it
    // came, while 06:00 and 22:30 both become 09:00.
    const DateTime local = time.ToLocalTime();
    return local.TimeOfDay() >= morning && local.TimeOfDay() <= night ? time : local.Date() + morning;
}

void NotificationManager::Store() {
    auto& preferences = Engine::Service<Platform::Preferences>();
    preferences.SetString(QUEUE_KEY, queue.ToString());
    history.Clean(Clock::UtcNow().Day());
    preferences.SetString(HISTORY_KEY, history.ToString());
}

// The system is not asked: a queued time that has passed is taken as received.
void NotificationManager::CountReceived() {
    const DateTime now = Clock::UtcNow();
    for (const auto& [type, time] : queue.Entries()) {
        if (time < now) {
            Analytics::AnalyticsManager::Instance().OnNotificationReceive(NameOf(type));
            history.Add(time.Day(), type);
        }
    }
}

// Needs `platform` to be set, which `Init` does before its call.
void NotificationManager::NoticeReturn() {
    cameFromNotification = platform->ComingFromNotification();
    Engine::Log::Info("Came from notification: " + NameOf(cameFromNotification));
    if (cameFromNotification != Unknown)
        Analytics::AnalyticsManager::Instance().OnNotificationOpen(NameOf(cameFromNotification));
    platform->RemoveDisplayedNotifications();
    platform->RemovePushedNotifications();
}

} // namespace QuillmereGames::Fernhollow::Notifications
