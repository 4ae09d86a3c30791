#include "app/DataFolderLock.h"
#include "app/VirtualDisplay.h"
#include "app/WindowedGame.h"
#include "engine/host/ErrorWindow.h"
#include "support/Folders.h"
#include "support/Processes.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

/// Why the start cannot go on.
enum class Failure { FolderInUse, UnknownScene, DamagedScene, MissingContent };

/// What the game's parent leaves it with.
enum class Start { Usual, EverySignalBlocked, HangUpIgnored };

/// Who gets the signal: the game, or the process that shows its box, alone.
enum class Target { Game, BoxProcess };

struct EndedBox {
    const char* name;
    Failure failure;
    int signal;
    Start start = Start::Usual;
    Target target = Target::Game;
};

void PrintTo(const EndedBox& row, std::ostream* out) {
    *out << row.name;
}

/// Whether the process is gone, or is only waiting to be reaped.
bool Gone(pid_t process) {
    const auto stat = ReadStat(process);
    return !stat || stat->state == 'Z' || stat->state == 'X';
}

class StartBoxTest : public testing::TestWithParam<EndedBox> {};

} // namespace

TEST_P(StartBoxTest, TheDesktopsMessageBoxEndsWithTheGame) {
    const auto& row = GetParam();
    const VirtualDisplay display;
    // SDL draws a box of its own where the display has the fonts for it, and runs the desktop's helper only where it
    // cannot.
    display.KeepOnlyBuiltInFonts();
    const TemporaryFolder data, helpers, content;
    std::vector<std::string> arguments = {"fernhollow", "--data", data.Path().string()};
    std::optional<App::DataFolderLock> inUse;
    switch (row.failure) {
    case Failure::FolderInUse:
        inUse.emplace(data.Path());
        break;
    case Failure::UnknownScene:
        arguments.insert(arguments.end(), {"--scene", "nowhere"});
        break;
    case Failure::DamagedScene:
        std::filesystem::copy(SourceFolder() / "content", content.Path(), std::filesystem::copy_options::recursive);
        content.Write("scenes/main.yaml", "name: [Main\n");
        arguments.insert(arguments.end(), {"--content", content.Path().string()});
        break;
    case Failure::MissingContent:
        arguments.insert(arguments.end(), {"--content", content.Path().string()});
        break;
    }
    // SDL runs the desktop's helper by this name to show a box, if it finds one on the path. It stays until the test
    // closes it, or ends the process that ran it when the test asks.
    const auto pidFile = helpers.Path() / "pid";
    const auto helper = helpers.Write("zenity", R"(#!/bin/sh
here=$(dirname "$0")
echo $$ > "$here/pid.part" && mv "$here/pid.part" "$here/pid"
while sleep 0.05; do
    [ -e "$here/close" ] && exit 0
    [ -e "$here/end-parent" ] && rm "$here/end-parent" && kill -)" +
                                                    std::to_string(row.signal) + R"( $PPID
done
)");
    std::filesystem::permissions(helper, std::filesystem::perms::owner_all);
    const std::string path = helpers.Path().string() + ":" + getenv("PATH");
    const auto program = BuiltFile("../fernhollow");
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The game is started as a shell starts a job, in a group of its own with another program, which is to be left
    // alone.
    ChildProcess companion([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        pause();
    });
    setpgid(companion.Pid(), companion.Pid());
    ChildProcess game([&] {
        setpgid(0, companion.Pid());
        setenv("PATH", path.c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("ASAN_OPTIONS", "detect_leaks=0", true);
        freopen((helpers.Path() / "stderr").c_str(), "w", stderr);
        // A mask and ignored signals outlast the program that a parent runs: `nohup` leaves SIGHUP ignored.
        if (row.start == Start::EverySignalBlocked) {
            sigset_t every;
            sigfillset(&every);
            sigprocmask(SIG_SETMASK, &every, nullptr);
        } else if (row.start == Start::HangUpIgnored) {
            signal(SIGHUP, SIG_IGN);
        }
        execv(program.c_str(), argv.data());
    });
    // Time enough to start on a loaded machine; the box itself waits for ever.
    bool ended = game.EndsWithin(std::chrono::seconds(30), [&] { return std::filesystem::exists(pidFile); });
    const bool shown = !ended && std::filesystem::exists(pidFile);
    bool boxGone = true;
    bool hangUpIgnored = true;
    if (shown) {
        const pid_t box = std::stoi(Read(pidFile));
        if (row.start == Start::HangUpIgnored) {
            // As a terminal that closes sends it; the game and its box are to stay.
            game.Signal(SIGHUP);
            ended = game.EndsWithin(std::chrono::seconds(1));
            hangUpIgnored = !ended && !Gone(box);
        }
        if (!ended) {
            if (row.target == Target::Game)
                game.Signal(row.signal);
            else
                helpers.Write("end-parent", "");
            ended = game.EndsWithin(std::chrono::seconds(10));
        }
        boxGone = ended && Until(std::chrono::seconds(1), [&] { return Gone(box); });
        if (!boxGone)
            helpers.Write("close", "");
    }
    // Whatever would have ended it has been sent by the time the box is gone, but may take a moment to act.
    const bool companionStayed = !Until(std::chrono::milliseconds(500), [&] { return Gone(companion.Pid()); });
    const int status = game.Status();
    const auto errors = Read(helpers.Path() / "stderr");
    ASSERT_TRUE(shown) << errors;
    EXPECT_TRUE(hangUpIgnored) << status << errors;
    EXPECT_TRUE(ended) << errors;
    EXPECT_TRUE(boxGone) << errors;
    EXPECT_TRUE(companionStayed);
    // Nothing is left to save, so it ends as the signal would have ended it; without its box, as a failed start ends.
    if (row.target == Target::Game)
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.signal) << status << errors;
    else
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status << errors;
}

INSTANTIATE_TEST_SUITE_P(
    RealGame, StartBoxTest,
    testing::Values(EndedBox{"FolderInUseAndSigterm", Failure::FolderInUse, SIGTERM},
                    EndedBox{"UnknownSceneAndSigint", Failure::UnknownScene, SIGINT},
                    EndedBox{"DamagedSceneAndSighup", Failure::DamagedScene, SIGHUP},
                    EndedBox{"MissingContentAndSigkill", Failure::MissingContent, SIGKILL},
                    EndedBox{"BoxProcessKilledAlone", Failure::FolderInUse, SIGKILL, Start::Usual, Target::BoxProcess},
                    EndedBox{"EverySignalBlockedAndSigkill", Failure::UnknownScene, SIGKILL, Start::EverySignalBlocked},
                    EndedBox{"HangUpIgnoredAndSigterm", Failure::DamagedScene, SIGTERM, Start::HangUpIgnored}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartBox, IsNotCalledShownWhereHowItsProcessEndedCannotBeKnown) {
    enum Answer { SHOWN = 10, NOT_SHOWN };
    ChildProcess child([] {
        // The kernel then reaps every child itself, and a wait for one finds none.
        signal(SIGCHLD, SIG_IGN);
        // No server answers there, so no box can be shown.
        setenv("DISPLAY", ":65535", true);
        _exit(Engine::ShowErrorWindow("Fernhollow", "The data folder is in use.") ? SHOWN : NOT_SHOWN);
    });
    ASSERT_TRUE(child.EndsWithin(std::chrono::seconds(30)));
    EXPECT_TRUE(WIFEXITED(child.Status()) && WEXITSTATUS(child.Status()) == NOT_SHOWN) << child.Status();
}

} // namespace QuillmereGames::Fernhollow::Testing
