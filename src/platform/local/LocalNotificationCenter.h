#pragma once

#include "platform/NotificationCenter.h"

#include <condition_variable>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

namespace QuillmereGames::Fernhollow::Platform {

/// Keeps the schedule for as long as the game runs, and shows what falls due through the desktop's `notify-send`, from
/// a thread that sleeps in between. On a virtual clock, or without that program, it only keeps the schedule.
class LocalNotificationCenter : public NotificationCenter {
public:
    LocalNotificationCenter();
    ~LocalNotificationCenter() override;

    void RegisterChannel(NotificationChannel channel) override { channels.insert(channel.id); }
    void Schedule(Notification notification) override;
    void CancelScheduled() override;
    /// They are sent as transient, so the desktop keeps none that could be taken back.
    void CancelDisplayed() override {}
    std::optional<int> TakeOpenedId() override;
    bool AreEnabled() const override;
    void OpenSettings() override;

    /// Earliest first.
    std::vector<Notification> Pending() const;
    /// Acts as the player's tap on a notification.
    void Open(int id) { openedId = id; }

private:
    void ShowWhenDue();
    void Show(const Notification& notification) const;

    /// Empty when nothing is to be shown.
    const std::filesystem::path program;
    std::set<std::string> channels;
    std::optional<int> openedId;

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<Notification> schedule;
    bool stopping = false;
    std::thread timer;
};

} // namespace QuillmereGames::Fernhollow::Platform
