/*
 * Checks the console inside the game: how it opens, which log levels it shows, and how it takes
 * lines from another thread. `ConsoleTest` plays the whole game, while `ConsoleSwitches` builds a
 * lone `ConsoleMenu` with some levels off. The tests that write to the log run at least a frame
 * before they read the label.
 */
#include "devtools/ConsoleMenu.h"
#include "driver/PlayTest.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

#include <thread>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using Engine::Log;
using Engine::LogLevel;
using ::testing::EndsWith;
using ::testing::HasSubstr;

class ConsoleTest : public PlayTest {
protected:
    Engine::Label& Lines() { return game.Find<Engine::Label>("Log/Lines"); }

    void OpenConsole() {
        Menus().ShowConsole();
        game.Run(0.5);
    }
};

TEST_F(ConsoleTest, OpensAtTheEleventhTapOnTheVersionWithWhatWasLoggedBefore) {
    Begin();
    Press("Open Settings");
    // Ten taps must leave the settings open without even a tab for the console; the next one opens
    // it.
    for (int tap = 0; tap < 10; ++tap)
        Press("Version");
    EXPECT_EQ(Screen(), "Settings");
    EXPECT_FALSE(game.IsShown("Console Tab"));

    Press("Version");
    EXPECT_EQ(Screen(), "Console");
    EXPECT_THAT(Lines().Text(), HasSubstr("\n[INFO] Runtime data initialized\n"));

    // Once unlocked, the console can be closed and opened again from its tab.
    Press("Console/Window/Close");
    EXPECT_NE(Screen(), "Console");
    Press("Console Tab");
    EXPECT_EQ(Screen(), "Console");
}

TEST_F(ConsoleTest, MarksEachLevelAndLeavesOutUnknownOnesAndStackTraces) {
    Begin();
    OpenConsole();
    // `LogLevel(9)` is no known level. The expected ending has five lines in a row, so an entry
    // for it or a trace between them would break the match.
    for (const LogLevel level :
         {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel(9), LogLevel::Assert, LogLevel::Exception})
        Log::Write({level, "line", "trace"});
    game.TakeLog();
    game.Frames(1);
    EXPECT_THAT(Lines().Text(),
                EndsWith("\n[INFO] line\n[WARNING] line\n[ERROR] line\n[ASSERT] line\n[EXCEPTION] line"));
}

using ConsoleSwitches = EngineTest;

TEST_F(ConsoleSwitches, ALevelSwitchedOffNeverReachesTheConsole) {
    Create(R"({name: Console, RectTransform: {}, CanvasGroup: {},
               ConsoleMenu: {moduleRoot: ., consoleText: Lines, logWarning: false, logException: false},
               children: [{name: Lines, RectTransform: {}, Label: {text: "", markup: false}}]})");
    Frames(1);
    Log::Warning("quiet");
    Log::Info("said");
    Log::Write({LogLevel::Exception, "thrown", "trace"});
    Log::Error("failed");
    TakeLog();
    Frames(1);
    EXPECT_EQ(Engine::Scene::Find<Engine::Label>()->Text(), "\n[INFO] said\n[ERROR] failed");
}

TEST_F(ConsoleTest, ShowsLinesFromAWorkerWholeAndInOrder) {
    constexpr int LINES = 500;
    Begin();
    OpenConsole();
    // The search below starts after the text that was there before the worker.
    const std::size_t before = Lines().Text().size();
    std::atomic<bool> done = false;
    std::thread worker([&] {
        for (int line = 0; line < LINES; ++line)
            Log::Warning("worker " + std::to_string(line));
        done = true;
    });
    // Frames run while the worker writes, so that both threads use the log at once.
    while (!done)
        game.Frames(1);
    worker.join();
    // Picks up lines written after the last frame of the loop.
    game.Frames(1);

    std::size_t at = before;
    for (int line = 0; line < LINES; ++line) {
        // Each search starts at the line found before, so a line that came too early is not found
        // and the order is checked too.
        at = Lines().Text().find("\n[WARNING] worker " + std::to_string(line), at);
        ASSERT_NE(at, std::string::npos) << line;
    }
}

TEST_F(ConsoleTest, ShowsMarkupLiterallyAndNeverSetsOldLinesAgain) {
    Begin();
    // Enough lines to overflow the view, so that its scroll position means something.
    for (int line = 0; line < 200; ++line)
        Log::Info("filler");
    OpenConsole();
    EXPECT_EQ(game.Find<Engine::ScrollView>("Screen/Log").VerticalNormalizedPosition(), 0) << "opens at the newest";

    const int layouts = Lines().LayoutCount();
    const float height = Lines().TextSize().y;
    Log::Info("<size=400px>x");
    game.Frames(1);
    // The text grows by one line of the usual height. Had the tag been obeyed, the growth would be
    // far above 30.
    EXPECT_THAT(Lines().TextSize().y - height, ::testing::AllOf(::testing::Gt(10), ::testing::Lt(30)));
    EXPECT_EQ(Lines().LayoutCount(), layouts);
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
