#include "platform/local/LocalNotificationCenter.h"

#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <utility>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

/// Relative folders of the search path are passed over, so that nothing is run from wherever the game was started.
std::filesystem::path FindProgram(const char* name) {
    const char* searchPath = std::getenv("PATH");
    std::istringstream folders(searchPath ? searchPath : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        auto file = std::filesystem::path(folder) / name;
        if (file.is_absolute() && access(file.c_str(), X_OK) == 0)
            return file;
    }
    return {};
}

std::chrono::system_clock::time_point OnSystemClock(Engine::DateTime time) {
    // The system's clock cannot hold every date; the timer just looks again.
    const auto wait = std::min(time - Engine::Clock::UtcNow(), Engine::TimeSpan::FromDays(30));
    return std::chrono::system_clock::now() + std::chrono::nanoseconds(wait.Ticks() * 100);
}

} // namespace

LocalNotificationCenter::LocalNotificationCenter()
    : program(Engine::Clock::IsVirtual() ? "" : FindProgram("notify-send")) {
    if (!program.empty())
        timer = std::thread([this] { ShowWhenDue(); });
}

LocalNotificationCenter::~LocalNotificationCenter() {
    {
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
    const auto later = std::find_if(schedule.begin(), schedule.end(),
                                    [&](const Notification& other) { return other.fireTime > notification.fireTime; });
    schedule.insert(later, std::move(notification));
    changed.notify_one();
}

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
            changed.wait_until(lock, OnSystemClock(schedule.front().fireTime));
        } else {
            const Notification due = std::move(schedule.front());
            schedule.erase(schedule.begin());
            lock.unlock();
            Show(due);
            lock.lock();
        }
    }
}

/// No shell sees the texts, and after "--" none of them can pass for an option.
void LocalNotificationCenter::Show(const Notification& notification) const {
    const char* arguments[] = {program.c_str(),
                               "--app-name=Fernhollow",
                               "--hint=int:transient:1",
                               "--",
                               notification.title.c_str(),
                               notification.text.c_str(),
                               nullptr};
    pid_t child = 0;
    int status = 0;
    const bool started =
        posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ) == 0;
    if (!started || TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) != child || status != 0)
        Engine::Log::Warning("The desktop did not show the notification \"" + notification.title + "\".");
}

} // namespace QuillmereGames::Fernhollow::Platform
