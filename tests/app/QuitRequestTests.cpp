#include "app/VirtualDisplay.h"
#include "app/WindowedGame.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <sstream>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// A way to ask the game to end.
enum class Request { Close, Sighup, Sigterm, TryAgain };

struct QuitRequests {
    const char* name;
    /// The window is minimised when the game is told to quit.
    bool minimised;
    /// The disk refuses the quit's save, so that the game says so.
    bool refused;
    Request first;
    /// A second close this long after the first request, as from a double click; none where 0.
    std::chrono::milliseconds closeAgain;
    /// Once the game says that it could not save: room on the disk, then the ending, this long after it is shown.
    bool room;
    std::chrono::milliseconds endingAfter;
    Request ending;
};

/// The main thread of the game has used no time for a while, and waits in the kernel, as it does for events in the
/// background.
bool WaitsForEvents(pid_t game) {
    const auto thread = std::filesystem::path("/proc") / std::to_string(game) / "task" / std::to_string(game);
    const auto ticks = [&] {
        // After the program's name, from the state on: the times in user and kernel mode are the 12th and 13th.
        const std::string text = Read(thread / "stat");
        std::istringstream stat(text.substr(text.rfind(')') + 1));
        std::string field;
        long long user = 0, kernel = 0;
        for (int skipped = 0; skipped < 11; ++skipped)
            stat >> field;
        stat >> user >> kernel;
        return user + kernel;
    };
    const auto before = ticks();
    std::this_thread::sleep_for(500ms);
    return ticks() == before && Read(thread / "wchan").find("poll") != std::string::npos;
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
    const auto ask = [&](Request request) {
        switch (request) {
        case Request::Close:
            display.Close("Fernhollow");
            break;
        case Request::Sighup:
            kill(game.Process(), SIGHUP);
            break;
        case Request::Sigterm:
            kill(game.Process(), SIGTERM);
            break;
        case Request::TryAgain:
            Click(display, OnWindow(SIZE, TRY_AGAIN));
            break;
        }
    };
    ASSERT_TRUE(BuyTheFirstItemAndAwaitItsSave(display, data.Path(), SIZE));
    display.Operate("Fernhollow", "windowmove --sync %1 0 0");
    if (row.minimised) {
        display.Operate("Fernhollow", "windowunmap --sync %1");
        ASSERT_TRUE(Until(20s, [&] { return WaitsForEvents(game.Process()); }));
    }
    if (row.refused)
        ASSERT_TRUE(game.FillTheDisk());

    std::string before = StoredSave(data.Path());
    if (row.first == Request::Close && row.closeAgain > 0ms)
        display.Close("Fernhollow", 2, row.closeAgain);
    else
        ask(row.first);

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
        ask(row.ending);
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
    {"Sighup", false, false, Request::Sighup, 0ms, false, 0ms, {}},
    {"SighupMinimised", true, false, Request::Sighup, 0ms, false, 0ms, {}},
    {"SighupRefusedThenRoomAndTryAgain", false, true, Request::Sighup, 0ms, true, 0ms, Request::TryAgain},
    {"SighupRefusedThenSighup", false, true, Request::Sighup, 0ms, false, 0ms, Request::Sighup},
    {"ClosesFiftyMillisecondsApartThenALaterClose", false, true, Request::Close, 50ms, false, 1500ms, Request::Close},
    {"ClosesEightHundredMillisecondsApartThenALaterClose", false, true, Request::Close, 800ms, false, 1500ms,
     Request::Close},
    {"CloseThenSigtermAtOnce", false, true, Request::Close, 0ms, false, 0ms, Request::Sigterm},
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
    kill(game.Process(), SIGHUP);
    EXPECT_FALSE(game.EndsWithin(3s)) << game.Status();
    kill(game.Process(), SIGTERM);
    ASSERT_TRUE(game.EndsWithin(5s)) << game.StandardError();
    EXPECT_TRUE(WIFEXITED(game.Status()) && WEXITSTATUS(game.Status()) == EXIT_SUCCESS)
        << game.Status() << game.StandardError();
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
