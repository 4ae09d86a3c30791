#include "app/DataFolderLock.h"
#include "app/VirtualDisplay.h"
#include "driver/Driver.h"
#include "model/state/RuntimeData.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

bool FileMentions(const std::filesystem::path& file, const std::string& text) {
    return Read(file).find(text) != std::string::npos;
}

std::filesystem::path BuiltFile(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

struct FatalStart {
    int status = -1;
    std::string standardError;
    /// The title and the text of the message box, or nothing when none was shown.
    std::optional<std::string> window;
    /// The program was still there when the test gave up on it.
    bool stayed = false;
};

/// Waits for the child to end, or until the deadline, and gives whether it ended.
bool Reaped(
    pid_t child, int& status, std::chrono::steady_clock::time_point deadline,
    const std::function<bool()>& alsoStop = [] { return false; }) {
    while (std::chrono::steady_clock::now() < deadline && !alsoStop()) {
        if (waitpid(child, &status, WNOHANG) == child)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

/// Starts a program of the game on a data folder, with SDL's message box replaced by a witness. The box is closed with
/// its button, or is sent `signal` when that is not 0.
FatalStart StartOn(const std::string& program, const std::filesystem::path& data, bool display, int signal = 0) {
    const TemporaryFolder files;
    const auto errors = files.Path() / "stderr", window = files.Path() / "window";
    const auto path = BuiltFile(program);
    const pid_t child = fork();
    if (child == 0) {
        if (!display) {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("LD_PRELOAD", BuiltFile("liberror-window-witness.so").c_str(), true);
        setenv("ERROR_WINDOW_WITNESS", window.c_str(), true);
        setenv("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0", true);
        freopen(errors.c_str(), "w", stderr);
        execl(path.c_str(), program.c_str(), "--data", data.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // Time enough to start on a loaded machine; the box itself waits for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    FatalStart start;
    bool ended = Reaped(child, start.status, deadline, [&] { return std::filesystem::exists(window); });
    if (!ended && std::filesystem::exists(window)) {
        start.window = Read(window);
        if (signal != 0)
            kill(child, signal);
        else
            std::filesystem::remove(window);
        // A quit is prompt, and anything slower is a box that is still up.
        ended = Reaped(child, start.status, std::chrono::steady_clock::now() + std::chrono::seconds(5));
    }
    if (!ended) {
        start.stayed = true;
        kill(child, SIGKILL);
        waitpid(child, &start.status, 0);
    }
    start.standardError = Read(errors);
    return start;
}

TEST(RealGame, AStartThatCannotGoOnSaysWhyOnStandardErrorAndInAWindowWhereThereIsADisplay) {
    const TemporaryFolder data;
    const App::DataFolderLock inUse(data.Path());
    const std::string reason = "Fernhollow is already running on the data folder " + data.Path().string() +
                               ". Close that copy, or choose another folder with --data.";

    const auto withoutDisplay = StartOn("../fernhollow", data.Path(), false);
    EXPECT_TRUE(WIFEXITED(withoutDisplay.status) && WEXITSTATUS(withoutDisplay.status) == EXIT_FAILURE);
    EXPECT_EQ(withoutDisplay.standardError, "fernhollow: " + reason + "\n");
    EXPECT_EQ(withoutDisplay.window, std::nullopt);

    const VirtualDisplay display;
    const auto withDisplay = StartOn("../fernhollow", data.Path(), true);
    EXPECT_TRUE(WIFEXITED(withDisplay.status) && WEXITSTATUS(withDisplay.status) == EXIT_FAILURE);
    EXPECT_EQ(withDisplay.standardError, "fernhollow: " + reason + "\n");
    EXPECT_EQ(withDisplay.window, "Fernhollow\n" + reason);

    // The headless player is read by scripts, and has nobody to close a window.
    const auto headless = StartOn("../fernhollow-drive", data.Path(), true);
    EXPECT_EQ(headless.standardError, "fernhollow-drive: " + reason + "\n");
    EXPECT_EQ(headless.window, std::nullopt);
}

TEST(RealGame, SigtermAndSigintEndTheGameWhileItSaysWhyItCannotStart) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    const App::DataFolderLock inUse(data.Path());
    for (const int signal : {SIGTERM, SIGINT}) {
        const auto start = StartOn("../fernhollow", data.Path(), true, signal);
        EXPECT_NE(start.window, std::nullopt) << strsignal(signal);
        EXPECT_FALSE(start.stayed) << strsignal(signal);
        // Nothing is left to save, so it ends as the signal would have ended it.
        EXPECT_TRUE(WIFSIGNALED(start.status) && WTERMSIG(start.status) == signal) << strsignal(signal);
    }
}

TEST(RealGame, BuysInAWindowAndKeepsThePurchase) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    const auto program = BuiltFile("../fernhollow");
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        // The desktop's libraries leak when they are unloaded.
        setenv("ASAN_OPTIONS", "detect_leaks=0", true);
        execl(program.c_str(), "fernhollow", "--data", data.Path().c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }

    // The first item's button: a click there gets past the welcome, too.
    constexpr int MOST_CLICKS = 1000;
    for (int click = 0; click < MOST_CLICKS && !FileMentions(data.Path() / "analytics.jsonl", "Level_0"); ++click)
        display.Operate("Fernhollow", "mousemove --window %1 450 622 click 1");
    kill(child, SIGTERM);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);

    DriverOptions options;
    options.dataFolder = data.Path();
    Driver next(options);
    next.RunUntilShown("Items/Campfire");
    EXPECT_EQ(Runtime::RuntimeData::Instance().Progress().GetSet(0, true)->GetItemProgress(0), 100);
}

/// The text of the game's saved document in the preferences, read beside the running game.
std::string StoredSave(const std::filesystem::path& data) {
    SQLite::Database preferences((data / "preferences.db").string(), SQLite::OPEN_READONLY);
    SQLite::Statement entry(preferences, "SELECT value FROM preferences WHERE key LIKE 'db_users/%/save'");
    return entry.executeStep() ? entry.getColumn(0).getString() : "";
}

TEST(RealGame, AQuitWhoseLastSaveTheDiskRefusesSaysSoAndTriesOnceMoreAsItEnds) {
    const VirtualDisplay display;
    const TemporaryFolder data, files;
    const auto window = files.Path() / "window";
    const auto program = BuiltFile("../fernhollow");
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("LD_PRELOAD", BuiltFile("liberror-window-witness.so").c_str(), true);
        setenv("ERROR_WINDOW_WITNESS", window.c_str(), true);
        setenv("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0", true);
        // A write past the limit then fails as on a full disk, instead of ending the game.
        signal(SIGXFSZ, SIG_IGN);
        execl(program.c_str(), "fernhollow", "--data", data.Path().c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    constexpr int MOST_CLICKS = 1000;
    for (int click = 0; click < MOST_CLICKS && !FileMentions(data.Path() / "analytics.jsonl", "Level_0"); ++click)
        display.Operate("Fernhollow", "mousemove --window %1 450 622 click 1");
    // The first autosave.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (StoredSave(data.Path()).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string before = StoredSave(data.Path());
    ASSERT_NE(before, "");

    rlimit usual{};
    ASSERT_EQ(prlimit(child, RLIMIT_FSIZE, nullptr, &usual), 0);
    // Less than a page of the journal, and room for the message box's witness to write what it is shown.
    const rlimit full{4096, usual.rlim_max};
    ASSERT_EQ(prlimit(child, RLIMIT_FSIZE, &full, nullptr), 0);
    kill(child, SIGTERM);
    int status = -1;
    ASSERT_FALSE(Reaped(child, status, std::chrono::steady_clock::now() + std::chrono::seconds(20),
                        [&] { return std::filesystem::exists(window); }));
    ASSERT_TRUE(std::filesystem::exists(window));
    EXPECT_THAT(Read(window), ::testing::AllOf(::testing::HasSubstr("The last of your game could not be saved."),
                                               ::testing::HasSubstr(data.Path() / "preferences.db")));
    EXPECT_EQ(StoredSave(data.Path()), before);

    // The player makes room and closes the box.
    ASSERT_EQ(prlimit(child, RLIMIT_FSIZE, &usual, nullptr), 0);
    std::filesystem::remove(window);
    EXPECT_TRUE(Reaped(child, status, std::chrono::steady_clock::now() + std::chrono::seconds(10)));
    EXPECT_EQ(status, 0);
    EXPECT_NE(StoredSave(data.Path()), before);
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
