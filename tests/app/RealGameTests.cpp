#include "app/DataFolderLock.h"
#include "app/UnsavedQuitPanel.h"
#include "app/VirtualDisplay.h"
#include "app/WindowedGame.h"
#include "driver/Driver.h"
#include "model/state/RuntimeData.h"
#include "support/Folders.h"
#include "support/Processes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <thread>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

struct FatalStart {
    int status = -1;
    std::string standardError;
    /// The title and the text of the message box, or nothing when none was shown.
    std::optional<std::string> window;
    /// The program was still there when the test gave up on it.
    bool stayed = false;
};

/// Starts a program of the game on a data folder, with SDL's message box replaced by a witness. The box is closed with
/// its button, or is sent `signal` when that is not 0.
FatalStart StartOn(const std::string& program, const std::filesystem::path& data, bool display, int signal = 0) {
    const TemporaryFolder files;
    const auto errors = files.Path() / "stderr", window = files.Path() / "window";
    const auto path = BuiltFile(program);
    ChildProcess child([&] {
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
    });
    FatalStart start;
    // Time enough to start on a loaded machine; the box itself waits for ever.
    bool ended = child.EndsWithin(std::chrono::seconds(20), [&] { return std::filesystem::exists(window); });
    if (!ended && std::filesystem::exists(window)) {
        start.window = Read(window);
        if (signal != 0)
            child.Signal(signal);
        else
            std::filesystem::remove(window);
        // A quit is prompt, and anything slower is a box that is still up.
        ended = child.EndsWithin(std::chrono::seconds(5));
    }
    if (!ended) {
        start.stayed = true;
        child.Signal(SIGKILL);
        child.EndsWithin(std::chrono::seconds(30));
    }
    start.status = child.Status();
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
    const TemporaryFolder inUse, unreadable;
    const App::DataFolderLock lock(inUse.Path());
    // The game's window has been open, and SDL with it, by the time the preferences are found to be a folder.
    std::filesystem::create_directory(unreadable.Path() / "preferences.db");
    for (const auto* data : {&inUse, &unreadable}) {
        for (const int signal : {SIGTERM, SIGINT}) {
            const auto start = StartOn("../fernhollow", data->Path(), true, signal);
            EXPECT_NE(start.window, std::nullopt) << strsignal(signal) << start.standardError;
            EXPECT_FALSE(start.stayed) << strsignal(signal) << start.standardError;
            // Nothing is left to save, so it ends as the signal would have ended it.
            EXPECT_TRUE(WIFSIGNALED(start.status) && WTERMSIG(start.status) == signal)
                << strsignal(signal) << start.standardError;
        }
    }
}

TEST(RealGame, BuysInAWindowAndKeepsThePurchase) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    const auto program = BuiltFile("../fernhollow");
    ChildProcess game([&] {
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        // The desktop's libraries leak when they are unloaded.
        setenv("ASAN_OPTIONS", "detect_leaks=0", true);
        execl(program.c_str(), "fernhollow", "--data", data.Path().c_str(), nullptr);
    });

    // The first item's button: a click there gets past the welcome, too.
    constexpr int MOST_CLICKS = 1000;
    for (int click = 0; click < MOST_CLICKS && !FileMentions(data.Path() / "analytics.jsonl", "Level_0"); ++click)
        display.Operate("Fernhollow", "mousemove --window %1 450 622 click 1");
    game.Signal(SIGTERM);
    ASSERT_TRUE(game.EndsWithin(std::chrono::seconds(30)));
    EXPECT_EQ(game.Status(), 0);

    DriverOptions options;
    options.dataFolder = data.Path();
    Driver next(options);
    next.RunUntilShown("Items/Campfire");
    EXPECT_EQ(Runtime::RuntimeData::Instance().Progress().GetSet(0, true)->GetItemProgress(0), 100);
}

struct UnsavedQuit {
    const char* name;
    glm::ivec2 size;
    /// The window is minimised when the game is told to quit.
    bool minimised;
    /// "Try again" is pressed first while the disk still refuses.
    bool triedInVain;
    /// The player makes room on the disk before the ending.
    bool room;
    /// How the player ends the game once it has said that the disk refused its last save.
    QuitRequest ending;
};

void PrintTo(const UnsavedQuit& row, std::ostream* out) {
    *out << row.name;
}

class UnsavedQuitTest : public testing::TestWithParam<UnsavedQuit> {};

/// Set UNSAVED_QUIT_PICTURES to a folder to see what the window showed.
TEST_P(UnsavedQuitTest, TheWindowSaysWhyAndTriesAgainOrEndsAsThePlayerChooses) {
    const UnsavedQuit& row = GetParam();
    const VirtualDisplay display;
    const TemporaryFolder data;
    WindowedGame game(data.Path(), row.size);
    ASSERT_TRUE(BuyTheFirstItemAndAwaitItsSave(display, data.Path(), row.size));
    display.Operate("Fernhollow", "windowmove --sync %1 0 0");
    if (row.minimised)
        display.Operate("Fernhollow", "windowunmap --sync %1");

    ASSERT_TRUE(game.FillTheDisk());
    game.Signal(SIGTERM);

    const auto panelShows = [&] { return UnsavedQuitPanelShows(display, row.size); };
    ASSERT_TRUE(Until(std::chrono::seconds(20), panelShows)) << game.StandardError();
    const auto shown = std::chrono::steady_clock::now();
    if (const char* folder = std::getenv("UNSAVED_QUIT_PICTURES"))
        display.Picture().SavePng(std::filesystem::path(folder) / (std::string(row.name) + ".png"));
    EXPECT_THAT(game.StandardError(),
                ::testing::AllOf(::testing::HasSubstr("The last of your game could not be saved."),
                                 ::testing::HasSubstr(data.Path() / "preferences.db")));
    EXPECT_TRUE(game.Running());
    // The disk took every write before the one that it refused.
    const std::string before = StoredSave(data.Path());

    if (row.triedInVain) {
        Ask(game, display, QuitRequest::TryAgain);
        EXPECT_TRUE(Until(std::chrono::seconds(10),
                          [&] { return game.StandardError().find("still could not save") != std::string::npos; }));
        EXPECT_TRUE(Until(std::chrono::seconds(5), panelShows));
        EXPECT_TRUE(game.Running());
        if (const char* folder = std::getenv("UNSAVED_QUIT_PICTURES"))
            display.Picture().SavePng(std::filesystem::path(folder) / (std::string(row.name) + " again.png"));
    }
    if (row.room)
        ASSERT_TRUE(game.MakeRoom());

    const auto asked = std::chrono::steady_clock::now();
    // A close within a second of the panel is taken as a part of the quit.
    if (row.ending == QuitRequest::Close)
        std::this_thread::sleep_until(shown + std::chrono::milliseconds(1500));
    Ask(game, display, row.ending);
    // A quit is prompt, and anything slower is a window that is still up.
    ASSERT_TRUE(game.EndsWithin(std::chrono::seconds(5))) << game.StandardError();
    RecordProperty(
        "MillisecondsToEnd",
        static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked).count()));
    EXPECT_TRUE(WIFEXITED(game.Status()) && WEXITSTATUS(game.Status()) == EXIT_SUCCESS)
        << game.Status() << game.StandardError();
    // Whatever the ending, the preferences try once more as they close.
    if (row.room)
        EXPECT_NE(StoredSave(data.Path()), before);
    else
        EXPECT_EQ(StoredSave(data.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    RealGame, UnsavedQuitTest,
    testing::Values(UnsavedQuit{"InVainThenSigterm", {540, 960}, false, true, false, QuitRequest::Sigterm},
                    UnsavedQuit{"InVainThenRoomAndSigint", {800, 600}, false, true, true, QuitRequest::Sigint},
                    UnsavedQuit{"MinimisedThenRoomAndClose", {540, 960}, true, false, true, QuitRequest::Close},
                    UnsavedQuit{"RoomAndTryAgain", {800, 600}, false, false, true, QuitRequest::TryAgain},
                    UnsavedQuit{"QuitWithoutSaving", {540, 960}, false, false, false, QuitRequest::QuitWithoutSaving}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
