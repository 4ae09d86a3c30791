#pragma once

#include "app/VirtualDisplay.h"
#include "engine/base/Math.h"

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace QuillmereGames::Fernhollow::Testing {

std::string Read(const std::filesystem::path& file);
bool FileMentions(const std::filesystem::path& file, const std::string& text);
/// A file beside the test program, or a path relative to its folder.
std::filesystem::path BuiltFile(const std::string& name);

/// Waits for the child to end, or until the deadline, and gives whether it ended.
bool Reaped(
    pid_t child, int& status, std::chrono::steady_clock::time_point deadline,
    const std::function<bool()>& alsoStop = [] { return false; });

/// Waits in real time until the condition holds, and gives false if the time is up first.
bool Until(std::chrono::steady_clock::duration patience, const std::function<bool()>& condition);

/// The text of the game's saved document in the preferences, read beside the running game.
std::string StoredSave(const std::filesystem::path& data);

/// The point of the window at which the interface shows what is authored at this point of a 540 x 960 screen, both
/// from the top left.
glm::ivec2 OnWindow(glm::ivec2 window, Engine::Vec2 authored);

/// Clicks the window of the game at this pixel of it.
void Click(const VirtualDisplay& display, glm::ivec2 pixel);

/// Buys the first item, which gets past the welcome too, and waits for the autosave after the purchase. Gives whether
/// the save reached the file in time.
bool BuyTheFirstItemAndAwaitItsSave(const VirtualDisplay& display, const std::filesystem::path& data, glm::ivec2 size);

/// Where the buttons of the panel that says the last save could not be kept are authored.
constexpr Engine::Vec2 TRY_AGAIN{270, 558}, QUIT_WITHOUT_SAVING{270, 694};

/// Both buttons of that panel show their own colours beside their captions.
bool UnsavedQuitPanelShows(const VirtualDisplay& display, glm::ivec2 size);

/// A game in a window of its own process, whose standard error comes through a pipe, which no limit on the size of
/// files refuses.
class WindowedGame {
public:
    WindowedGame(const std::filesystem::path& data, glm::ivec2 size);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    pid_t Process() const { return child; }
    int Status() const { return status; }

    std::string StandardError() const;

    /// Waits for the game to end, or until the time is up, and gives whether it ended.
    bool EndsWithin(std::chrono::steady_clock::duration patience);

    bool Running() { return !EndsWithin({}); }

    /// Lets the game write less than a page of the journal from now on, so that its writes fail as on a full disk;
    /// gives whether it could.
    bool FillTheDisk();
    /// Takes back the limit of `FillTheDisk`.
    bool MakeRoom();

private:
    pid_t child = -1;
    int status = -1;
    bool ended = false;
    rlimit usualFileSize{};
    std::thread reader;
    mutable std::mutex mutex;
    std::string errors;
};

} // namespace QuillmereGames::Fernhollow::Testing
