#include "app/DataFolderLock.h"
#include "app/VirtualDisplay.h"
#include "app/WindowedGame.h"
#include "support/Folders.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

struct EndedBox {
    const char* name;
    Failure failure;
    int signal;
};

void PrintTo(const EndedBox& row, std::ostream* out) {
    *out << row.name;
}

/// Whether the process is gone, or is only waiting to be reaped.
bool Gone(pid_t process) {
    if (kill(process, 0) != 0)
        return errno == ESRCH;
    // The state follows the parenthesised name, which may hold spaces itself.
    const std::string stat = Read("/proc/" + std::to_string(process) + "/stat");
    const auto name = stat.rfind(')');
    return name == std::string::npos || stat.compare(name, 4, ") Z ") == 0 || stat.compare(name, 4, ") X ") == 0;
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
    // SDL runs the desktop's helper by this name to show a box, if it finds one on the path.
    const auto pidFile = helpers.Path() / "pid";
    const auto helper =
        helpers.Write("zenity", "#!/bin/sh\necho $$ > '" + pidFile.string() + ".part'\nmv '" + pidFile.string() +
                                    ".part' '" + pidFile.string() + "'\nexec sleep 600\n");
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
    const pid_t companion = fork();
    if (companion == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        pause();
        _exit(EXIT_SUCCESS);
    }
    setpgid(companion, companion);
    const pid_t game = fork();
    if (game == 0) {
        setpgid(0, companion);
        setenv("PATH", path.c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("ASAN_OPTIONS", "detect_leaks=0", true);
        freopen((helpers.Path() / "stderr").c_str(), "w", stderr);
        execv(program.c_str(), argv.data());
        _exit(EXIT_FAILURE);
    }
    int status = -1;
    // Time enough to start on a loaded machine; the box itself waits for ever.
    bool ended = Reaped(game, status, std::chrono::steady_clock::now() + std::chrono::seconds(30),
                        [&] { return std::filesystem::exists(pidFile); });
    const bool shown = !ended && std::filesystem::exists(pidFile);
    bool boxGone = true;
    if (shown) {
        const pid_t box = std::stoi(Read(pidFile));
        kill(game, row.signal);
        ended = Reaped(game, status, std::chrono::steady_clock::now() + std::chrono::seconds(10));
        boxGone = ended && Until(std::chrono::seconds(1), [&] { return Gone(box); });
        if (!boxGone)
            kill(box, SIGKILL);
    }
    if (!ended) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
    }
    // Whatever would have ended it has been sent by the time the box is gone, but may take a moment to act.
    const bool companionStayed = !Until(std::chrono::milliseconds(500), [&] { return Gone(companion); });
    kill(companion, SIGKILL);
    waitpid(companion, nullptr, 0);
    const auto errors = Read(helpers.Path() / "stderr");
    ASSERT_TRUE(shown) << errors;
    EXPECT_TRUE(ended) << errors;
    EXPECT_TRUE(boxGone) << errors;
    EXPECT_TRUE(companionStayed);
    // Nothing is left to save, so it ends as the signal would have ended it.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.signal) << status << errors;
}

INSTANTIATE_TEST_SUITE_P(RealGame, StartBoxTest,
                         testing::Values(EndedBox{"FolderInUseAndSigterm", Failure::FolderInUse, SIGTERM},
                                         EndedBox{"UnknownSceneAndSigint", Failure::UnknownScene, SIGINT},
                                         EndedBox{"DamagedSceneAndSighup", Failure::DamagedScene, SIGHUP},
                                         EndedBox{"MissingContentAndSigkill", Failure::MissingContent, SIGKILL}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace QuillmereGames::Fernhollow::Testing
