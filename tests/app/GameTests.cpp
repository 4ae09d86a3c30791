/*
 * Checks two guards around the running game: the lock that keeps a data folder to one copy, and
 * the host's filter on links. The first lasts as long as its holder, so scopes decide when the
 * folder is free.
 */
#include "app/DataFolderLock.h"
#include "driver/GameTest.h"
#include "engine/base/Errors.h"
#include "engine/host/Host.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::App {
namespace {

using namespace testing;

TEST(DataFolderLock, RefusesASecondCopyUntilTheFirstHasEnded) {
    const Testing::TemporaryFolder folder;
    const auto data = folder.Path() / "not/yet/there";
    {
        // The folder and its parents do not exist yet, and are made on the way.
        const Testing::Driver first({{.dataFolder = data}});
        EXPECT_THAT([&] { DataFolderLock second(data); },
                    ThrowsMessage<Engine::Error>(AllOf(HasSubstr("already running"), HasSubstr(data))));
    }
    EXPECT_NO_THROW(DataFolderLock{data});
    // A plain file in the folder's place gives another message than a second copy does.
    EXPECT_THAT([&] { DataFolderLock{folder.Write("file", "")}; },
                ThrowsMessage<Engine::Error>(StartsWith("Cannot use the data folder")));
}

struct HostTest : Testing::GameTest {
    HostTest() : GameTest({{.scene = "empty"}}) {}
};

TEST_F(HostTest, OpensOnlyWebAndMailLinks) {
    for (const char* link : {"https://example.org", "file:///bin/sh", "--help", "mailto:a%40example.org"})
        Engine::Host::Current().OpenLink(link);
    EXPECT_THAT(game.OpenedLinks(), ElementsAre("https://example.org", "mailto:a%40example.org"));
    // One error for each refused link.
    EXPECT_THAT(game.TakeErrors(), SizeIs(2));
}

} // namespace
} // namespace QuillmereGames::Fernhollow::App
