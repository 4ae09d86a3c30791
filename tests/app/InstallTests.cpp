#include "support/Folders.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>

namespace QuillmereGames::Fernhollow::App {
namespace {

using namespace testing;

/// Runs a command line, in which every path is our own, and gives what it wrote to standard output.
std::string Output(const std::string& command) {
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    for (char buffer[4096]; pipe && std::fgets(buffer, sizeof buffer, pipe.get());)
        output += buffer;
    return output;
}

std::string Text(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// A desktop installs the game somewhere other than the checkout, and starts it from a menu, in any folder.
TEST(Install, PutsTheGameAndItsMenuEntryUnderThePrefixAndItStartsFromThere) {
    const Testing::TemporaryFolder prefix;
    const std::string installed = prefix.Path().string();
    ASSERT_EQ(std::system(
                  ("'" CMAKE_COMMAND "' --install '" BUILD_FOLDER "' --prefix '" + installed + "' >/dev/null").c_str()),
              0);

    const auto share = prefix.Path() / "share";
    EXPECT_THAT(Text(share / "applications/fernhollow.desktop"),
                AllOf(HasSubstr("\nExec=fernhollow\n"), HasSubstr("\nIcon=fernhollow\n")));
    EXPECT_THAT(Text(share / "icons/hicolor/scalable/apps/fernhollow.svg"), StartsWith("<svg"));
    EXPECT_THAT(Output("cd / && '" + installed + "/bin/fernhollow' --help"),
                HasSubstr((share / "fernhollow/content").string()));

    // It plays until the island is in, without a display, and then quits as a closed window does.
    const std::string play =
        "cd / && exec env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" + installed +
        "/bin/fernhollow' --data '" + installed + "/data' --verbose 2>&1";
    FILE* game = popen(("echo $$; " + play).c_str(), "r");
    ASSERT_TRUE(game);
    char line[4096] = "";
    const pid_t pid = std::fgets(line, sizeof line, game) ? std::atoi(line) : 0;
    std::string log;
    while (!log.ends_with("Level initialized\n") && std::fgets(line, sizeof line, game))
        log += line;
    EXPECT_THAT(log, EndsWith("Level initialized\n"));
    if (pid > 0)
        kill(pid, SIGTERM);
    EXPECT_EQ(pclose(game), 0);
    EXPECT_TRUE(std::filesystem::exists(prefix.Path() / "data/preferences.db"));
}

} // namespace
} // namespace QuillmereGames::Fernhollow::App
