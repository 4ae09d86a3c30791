/*
 * Keeps the scheduled notifications sorted by time, and has one thread show each as it falls due.
 * The game's calls and that thread share `schedule` and `stopping` under `mutex`, and `changed`
 * wakes the thread for a new notification or for the end. `channels` and `openedId` stay outside
 * the lock, as the thread does not touch them. Without a program to run, the thread is not
 * started.
 */
#include "platform/local/LocalNotificationCenter.h"

#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Program.h"

#include <utility>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

std::chrono::system_clock::time_point OnSystemClock(Engine::DateTime time) {
    // The system's clock cannot hold every date; the timer just looks again.
    const auto wait = std::min(time - Engine::Clock::UtcNow(), Engine::TimeSpan::FromDays(30));
    // The wait is measured on the game's clock and added to the system's. A tick is 100
    // nanoseconds, so the longest wait, 30 days, comes to 2,592,000,000,000,000 nanoseconds, which
    // 64 bits hold easily.
    return std::chrono::system_clock::now() + std::chrono::nanoseconds(wait.Ticks() * 100);
}

} // namespace

LocalNotificationCenter::LocalNotificationCenter()
    : program(Engine::Clock::IsVirtual() ? "" : Engine::Program::Find("notify-send")) {
    if (!program.empty())
        timer = std::thread([this] { ShowWhenDue(); });
}

LocalNotificationCenter::~LocalNotificationCenter() {
    {
        // Set under the lock, so that the thread cannot miss it between its check of `stopping`
        // and its wait.
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_one();
    if (timer.joinable())
        timer.join();
}

void LocalNotificationCenter::Schedule(Notification notification) {
    if (!channels.contains(notification.channel))
        throw Engine::ArgumentError("There is no notification channel '" + notification.channel + "'.");
    const std::lock_guard lock(mutex);
    std::erase_if(schedule, [&](const Notification& other) { return other.id == notification.id; });
    // Looks for a strictly later one, so notifications for the same moment are shown in the order
    // they were scheduled.
    const auto later = std::find_if(schedule.begin(), schedule.end(),
                                    [&](const Notification& other) { return other.fireTime > notification.fireTime; });
    schedule.insert(later, std::move(notification));
    changed.notify_one();
}

// The thread needs no wake-up: at the old time it finds the schedule empty and waits again. A
// notification that it has already taken out is still shown.
void LocalNotificationCenter::CancelScheduled() {
    const std::lock_guard lock(mutex);
    schedule.clear();
}

std::optional<int> LocalNotificationCenter::TakeOpenedId() {
    return std::exchange(openedId, std::nullopt);
}

bool LocalNotificationCenter::AreEnabled() const {
    return Engine::Clock::IsVirtual() || !program.empty();
}

void LocalNotificationCenter::OpenSettings() {
    Engine::Log::Warning("This computer has no notification settings to open. Notifications need notify-send.");
}

std::vector<Notification> LocalNotificationCenter::Pending() const {
    const std::lock_guard lock(mutex);
    return schedule;
}

void LocalNotificationCenter::ShowWhenDue() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (schedule.empty()) {
            changed.wait(lock);
        } else if (schedule.front().fireTime > Engine::Clock::UtcNow()) {
            // Waking early does no harm, as the loop then looks at the earliest notification
            // afresh.
            changed.wait_until(lock, OnSystemClock(schedule.front().fireTime));
        } else {
            // Taken out before the lock is let go, since the schedule may change while `Show` runs
            // the program. The game can go on scheduling meanwhile.
            const Notification due = std::move(schedule.front());
            schedule.erase(schedule.begin());
            lock.unlock();
            Show(due);
            lock.lock();
        }
    }
}

/// After "--" none of the texts can pass for an option.
void LocalNotificationCenter::Show(const Notification& notification) const {
    if (!Engine::Program::Run(
            program, {"--app-name=Fernhollow", "--hint=int:transient:1", "--", notification.title, notification.text}))
        Engine::Log::Warning("The desktop did not show the notification \"" + notification.title + "\".");
}

} // namespace QuillmereGames::Fernhollow::Platform
