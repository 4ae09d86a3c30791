/*
 * Runs the notification center against a fake notify-send that writes its arguments to a named
 * pipe, and checks what is shown and what stays pending.
 */
#include "platform/local/LocalNotificationCenter.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "support/Folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

TEST(LocalNotificationCenter, ItsThreadShowsWhatIsDueWithTheTextsAsTheyAre) {
    const Testing::TemporaryFolder folder;
    const auto program = folder.Path() / "notify-send", pipe = folder.Path() / "shown";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::ofstream(program) << "#!/bin/sh\nprintf '%s|' \"$@\" > " << pipe << '\n';
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    const Engine::Services services;
    const std::string searchPath = std::getenv("PATH");
    // The fake has to be found while the center is constructed, as the old search path returns
    // right after.
    setenv("PATH", folder.Path().c_str(), 1);
    LocalNotificationCenter center;
    setenv("PATH", searchPath.c_str(), 1);
    ASSERT_TRUE(center.AreEnabled());

    const auto now = Engine::Clock::UtcNow();
    center.RegisterChannel({.id = "main"});
    center.Schedule({1, "main", "Later", "", now + Engine::TimeSpan::FromDays(1)});
    center.Schedule({2, "main", "--help", "$(exit); it's", now});

    // Opening the pipe blocks until the script opens its own end, which is how the test waits for
    // the center's thread.
    std::ifstream output(pipe);
    std::string shown;
    std::getline(output, shown);
    // The "--" ahead of the texts keeps "--help" from being read as an option, and "$(exit)"
    // arrives without a shell having expanded it.
    EXPECT_TRUE(shown.ends_with("|--|--help|$(exit); it's|")) << shown;
    EXPECT_EQ(center.Pending().size(), 1);
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Platform
