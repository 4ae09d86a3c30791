#include "app/UnsavedQuitPanel.h"
#include "app/VirtualDisplay.h"
#include "app/WindowedGame.h"
#include "support/Folders.h"
#include "support/Processes.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

struct QuitRequests {
    const char* name;
    /// The window is minimised when the game is told to quit.
    bool minimised;
    /// The disk refuses the quit's save, so that the game says so.
    bool refused;
    QuitRequest first;
    /// A second close this long after the first request, as from a double click; none where 0.
    std::chrono::milliseconds closeAgain;
    /// Once the game says that it could not save: room on the disk, then the ending, this long after it is shown.
    bool room;
    std::chrono::milliseconds endingAfter;
    QuitRequest ending;
};

/// The main thread of the game has used no time for a while, and waits in the kernel, as it does for events in the
/// background.
bool WaitsForEvents(pid_t game) {
    const auto ticks = [&] {
        const auto stat = ReadStat(game, game);
        return stat ? stat->userTicks + stat->kernelTicks : -1;
    };
    const auto before = ticks();
    std::this_thread::sleep_for(500ms);
    const auto wchan = std::filesystem::path("/proc") / std::to_string(game) / "task" / std::to_string(game) / "wchan";
    return ticks() == before && Read(wchan).find("poll") != std::string::npos;
}

void PrintTo(const QuitRequests& row, std::ostream* out) {
    *out << row.name;
}

class QuitRequestTest : public testing::TestWithParam<QuitRequests> {};

TEST_P(QuitRequestTest, EndsAsAQuitAndTakesACloseJustAfterThePanelShowsForPartOfTheOneBefore) {
    const QuitRequests& row = GetParam();
    constexpr glm::ivec2 SIZE{540, 960};
    const VirtualDisplay display;
    const TemporaryFolder data;
    WindowedGame game(data.Path(), SIZE);
    ASSERT_TRUE(BuyTheFirstItemAndAwaitItsSave(display, data.Path(), SIZE));
    display.Operate("Fernhollow", "windowmove --sync %1 0 0");
    if (row.minimised) {
        display.Operate("Fernhollow", "windowunmap --sync %1");
        ASSERT_TRUE(Until(20s, [&] { return WaitsForEvents(game.Process()); }));
    }
    if (row.refused)
        ASSERT_TRUE(game.FillTheDisk());

    std::string before = StoredSave(data.Path());
    if (row.first == QuitRequest::Close && row.closeAgain > 0ms)
        display.Close("Fernhollow", 2, row.closeAgain);
    else
        Ask(game, display, row.first);

    if (row.refused) {
        const auto panelShows = [&] { return UnsavedQuitPanelShows(display, SIZE); };
        ASSERT_TRUE(Until(20s, [&] { return panelShows() || !game.Running(); }) && game.Running())
            << game.Status() << game.StandardError();
        const auto shown = SteadyClock::now();
        // The disk took every write before the one that it refused.
        before = StoredSave(data.Path());
        if (row.room)
            ASSERT_TRUE(game.MakeRoom());
        if (row.endingAfter > 0ms) {
            std::this_thread::sleep_until(shown + row.endingAfter);
            ASSERT_TRUE(game.Running()) << game.Status() << game.StandardError();
            EXPECT_TRUE(panelShows());
        }
        Ask(game, display, row.ending);
    }
    // A quit is prompt, and anything slower is a game that is still up.
    ASSERT_TRUE(game.EndsWithin(5s)) << game.StandardError();
    EXPECT_TRUE(WIFEXITED(game.Status()) && WEXITSTATUS(game.Status()) == EXIT_SUCCESS)
        << game.Status() << game.StandardError();
    // Whatever the ending, the preferences try once more as they close.
    const bool stored = StoredSave(data.Path()) != before;
    EXPECT_EQ(stored, !row.refused || row.room) << (stored ? "A newer save is stored." : "No newer save is stored.");
}

const QuitRequests ROWS[] = {
    {"Sighup", false, false, QuitRequest::Sighup, 0ms, false, 0ms, {}},
    {"SighupMinimised", true, false, QuitRequest::Sighup, 0ms, false, 0ms, {}},
    {"SighupRefusedThenRoomAndTryAgain", false, true, QuitRequest::Sighup, 0ms, true, 0ms, QuitRequest::TryAgain},
    {"SighupRefusedThenSighup", false, true, QuitRequest::Sighup, 0ms, false, 0ms, QuitRequest::Sighup},
    {"ClosesFiftyMillisecondsApartThenALaterClose", false, true, QuitRequest::Close, 50ms, false, 1500ms,
     QuitRequest::Close},
    {"ClosesEightHundredMillisecondsApartThenALaterClose", false, true, QuitRequest::Close, 800ms, false, 1500ms,
     QuitRequest::Close},
    {"CloseThenSigtermAtOnce", false, true, QuitRequest::Close, 0ms, false, 0ms, QuitRequest::Sigterm},
};
INSTANTIATE_TEST_SUITE_P(RealGame, QuitRequestTest, testing::ValuesIn(ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RealGame, AGameStartedToOutliveItsTerminalPlaysOnAfterSighup) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    // As nohup starts it.
    const auto usual = std::signal(SIGHUP, SIG_IGN);
    WindowedGame game(data.Path(), {540, 960});
    std::signal(SIGHUP, usual);
    // The window shows once the game has chosen what to do with signals.
    display.Operate("Fernhollow", "windowmove --sync %1 0 0");
    game.Signal(SIGHUP);
    EXPECT_FALSE(game.EndsWithin(3s)) << game.Status();
    game.Signal(SIGTERM);
    ASSERT_TRUE(game.EndsWithin(5s)) << game.StandardError();
    EXPECT_TRUE(WIFEXITED(game.Status()) && WEXITSTATUS(game.Status()) == EXIT_SUCCESS)
        << game.Status() << game.StandardError();
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
