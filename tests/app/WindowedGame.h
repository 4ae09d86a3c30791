#pragma once

#include "app/VirtualDisplay.h"
#include "engine/base/Math.h"
#include "support/Processes.h"

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace QuillmereGames::Fernhollow::Testing {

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

/// A game in a window of its own process, whose standard error comes through a pipe, which no limit on the size of
/// files refuses.
class WindowedGame {
public:
    WindowedGame(const std::filesystem::path& data, glm::ivec2 size);
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    pid_t Process() const { return process->Pid(); }
    glm::ivec2 Size() const { return size; }
    int Status() const { return process->Status(); }

    /// Sends the signal unless the game has ended and been reaped.
    void Signal(int signal) const { process->Signal(signal); }

    std::string StandardError() const;

    /// Waits for the game to end, or until the time is up, and gives whether it ended.
    bool EndsWithin(std::chrono::steady_clock::duration patience) { return process->EndsWithin(patience); }

    bool Running() { return !EndsWithin({}); }

    /// Lets the game write less than a page of the journal from now on, so that its writes fail as on a full disk;
    /// gives whether it could.
    bool FillTheDisk();
    /// Takes back the limit of `FillTheDisk`.
    bool MakeRoom();

private:
    glm::ivec2 size;
    rlimit usualFileSize{};
    mutable std::mutex mutex;
    std::string errors;
    // Joined only once the game is gone, and its end of the pipe with it.
    std::jthread reader;
    std::optional<ChildProcess> process;
};

} // namespace QuillmereGames::Fernhollow::Testing
