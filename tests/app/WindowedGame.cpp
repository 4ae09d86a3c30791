/*
 * Runs the built game as a child process and steers it from outside: by clicks on a virtual
 * display, by limits on its process and by reading the files in its data folder. The constructor
 * leads the child's standard error into a pipe, which a thread drains into a string that
 * `StandardError` copies under the same mutex. `FillTheDisk` has to come before `MakeRoom`, since
 * it stores the limit that the latter puts back.
 */
#include "app/WindowedGame.h"

#include "support/Folders.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace QuillmereGames::Fernhollow::Testing {

std::string StoredSave(const std::filesystem::path& data) {
    // A read-only open of a missing file would throw, so a game that has not made its preferences
    // yet counts as having no save.
    if (!std::filesystem::exists(data / "preferences.db"))
        return "";
    SQLite::Database preferences((data / "preferences.db").string(), SQLite::OPEN_READONLY);
    SQLite::Statement entry(preferences, "SELECT value FROM preferences WHERE key LIKE 'db_users/%/save'");
    return entry.executeStep() ? entry.getColumn(0).getString() : "";
}

glm::ivec2 OnWindow(glm::ivec2 window, Engine::Vec2 authored) {
    const Engine::Vec2 size(window);
    // The smaller ratio keeps the whole authored screen inside the window, centred. In a window of
    // 1080 x 960 the ratios are 2 and 1, so (450, 622) lands at (540 + 180, 480 + 142) = (720,
    // 622).
    const float scale = std::min(size.x / 540, size.y / 960);
    return glm::ivec2(size / 2.0f + (authored - Engine::Vec2(270, 480)) * scale);
}

void Click(const VirtualDisplay& display, glm::ivec2 pixel) {
    display.Operate("Fernhollow", fmt::format("mousemove --window %1 {} {} click 1", pixel.x, pixel.y));
}

bool BuyTheFirstItemAndAwaitItsSave(const VirtualDisplay& display, const std::filesystem::path& data, glm::ivec2 size) {
    constexpr int MOST_CLICKS = 1000;
    // Clicks repeat until the analytics mention the level, and the bound ends the loop for a game
    // that never reports it.
    for (int click = 0; click < MOST_CLICKS && !FileMentions(data / "analytics.jsonl", "Level_0"); ++click)
        Click(display, OnWindow(size, {450, 622}));
    return Until(std::chrono::seconds(20), [&] {
        try {
            return !StoredSave(data).empty();
        } catch (const SQLite::Exception&) {
            return false; // Not made yet.
        }
    });
}

WindowedGame::WindowedGame(const std::filesystem::path& data, glm::ivec2 size) : size(size) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("Cannot make a pipe");
    const auto program = BuiltFile("../fernhollow");
    const std::string sizeText = std::to_string(size.x) + "x" + std::to_string(size.y);
    const std::string threadOptions = "suppressions=" + (SourceFolder() / "tests/app/SoftwareRenderer.supp").string();
    try {
        process.emplace([&] {
            setenv("SDL_VIDEODRIVER", "x11", true);
            setenv("SDL_AUDIODRIVER", "dummy", true);
            setenv("ASAN_OPTIONS", "detect_leaks=0", true);
            setenv("TSAN_OPTIONS", threadOptions.c_str(), true);
            // A write past a limit on the size of files then fails as on a full disk, instead of ending the game.
            signal(SIGXFSZ, SIG_IGN);
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            execl(program.c_str(), "fernhollow", "--data", data.c_str(), "--size", sizeText.c_str(), nullptr);
        });
    } catch (...) {
        // The reader does not exist yet and a throwing constructor runs no destructor, so both
        // ends are closed here.
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw;
    }
    // While the parent held a writing end, `read` would not report the end of the pipe after the
    // game is gone, and the reader could not be joined.
    close(pipeEnds[1]);
    reader = std::jthread([this, from = pipeEnds[0]] {
        char buffer[4096];
        for (ssize_t count; (count = read(from, buffer, sizeof buffer)) > 0;) {
            // The lock covers the append but not the blocking `read`, so `StandardError` need not
            // wait for the game to write.
            const std::lock_guard lock(mutex);
            errors.append(buffer, count);
        }
        close(from);
    });
}

std::string WindowedGame::StandardError() const {
    const std::lock_guard lock(mutex);
    return errors;
}

bool WindowedGame::FillTheDisk() {
    // Once reaped, the pid may be another's.
    if (process->Ended() || prlimit(Process(), RLIMIT_FSIZE, nullptr, &usualFileSize) != 0)
        return false;
    // Lowering the soft limit alone lets `MakeRoom` raise it again without privileges.
    const rlimit full{4096, usualFileSize.rlim_max};
    return prlimit(Process(), RLIMIT_FSIZE, &full, nullptr) == 0;
}

bool WindowedGame::MakeRoom() {
    return !process->Ended() && prlimit(Process(), RLIMIT_FSIZE, &usualFileSize, nullptr) == 0;
}

} // namespace QuillmereGames::Fernhollow::Testing
