#include "app/VirtualDisplay.h"
#include "driver/Driver.h"
#include "model/state/RuntimeData.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

bool FileMentions(const std::filesystem::path& file, const std::string& text) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str().find(text) != std::string::npos;
}

TEST(RealGame, BuysInAWindowAndKeepsThePurchase) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../fernhollow";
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

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
