/*
 * Plays the game in a real window on a virtual display, within the test's own process. Each test
 * makes a coroutine that acts as the player, then calls PlayInWindow, which holds the test while
 * its frames bring the coroutine on. The coroutine raises SIGTERM as it ends, and that ends
 * PlayInWindow; only then does the test ask for the coroutine's result.
 */
#include "app/Game.h"
#include "app/VirtualDisplay.h"
#include "engine/async/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

// Weak, so both are null where no leak checker is linked in, and are tested before they are
// called.
extern "C" [[gnu::weak]] void __lsan_disable();
extern "C" [[gnu::weak]] void __lsan_enable();

namespace QuillmereGames::Fernhollow::App {
namespace {

using namespace Engine;

struct Witness : Component {
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }

    std::vector<std::string> seen;
};

/// Set WINDOW_TEST_PICTURE to a file name to see what the window showed.
class WindowTest : public testing::Test {
protected:
    // The desktop's libraries leak when they are unloaded with the window, so a leak checker has to look away.
    WindowTest() {
        if (__lsan_disable)
            __lsan_disable();
    }
    // The checker counts these calls for the thread, so the constructor's one needs its match
    // here.
    ~WindowTest() override {
        if (__lsan_enable)
            __lsan_enable();
    }

    void Operate(const std::string& commands) const { display.Operate("Fernhollow", commands); }

    static SceneObject& Object(const char* path) { return *Ref<SceneObject>(Scene::Root().Find(path)); }

    // The condition is tried before the first wait and again after each frame, since blocking here
    // would hold up the frames that make it true. It is tried before the clock is read, so a true
    // answer passes even after 20.
    static Task<> Until(std::string what, std::function<bool()> condition) {
        constexpr double PATIENCE = 20;
        for (const double start = Time::Now(); !condition(); co_await NextFrame())
            if (Time::Now() - start > PATIENCE)
                throw Error("Still waiting for " + what);
    }

    bool Shows(glm::ivec2 point, bool (*test)(Pixel)) const { return test(display.Picture().At(point.x, point.y)); }

    Task<> Play(const Witness* witness) {
        // Declared first, so that a wait that runs out of patience ends the window too.
        const Finally quit([] { std::raise(SIGTERM); });
        co_await NextFrame();
        // Shows looks at points of the display while clicks are relative to the window; at 0 0 the
        // two agree.
        Operate("windowmove --sync %1 0 0");
        co_await Until("the sea and the green button", [&] {
            return Shows({4, 700}, [](Pixel pixel) { return pixel.b > pixel.r + 60; }) &&
                   Shows({160, 890}, [](Pixel pixel) { return pixel.g > pixel.b + 60 && pixel.g > pixel.r + 60; });
        });

        Operate("mousemove --window %1 270 890 click 1");
        co_await Until("the click", [] { return Object("Canvas/Banner").ActiveSelf(); });
        EXPECT_TRUE(Object("Canvas/Sheet/Celebrate").Require<AudioSource>().IsPlaying());

        // Button 5 is a turn of the wheel downwards, and goes to what lies under the pointer.
        Operate("mousemove --window %1 270 700 click 5");
        const auto& rows = Object("Canvas/Sheet/List/Rows").Require<RectTransform>();
        co_await Until("the wheel", [&] { return rows.AnchoredPosition().y > 0; });
        if (const char* file = std::getenv("WINDOW_TEST_PICTURE"))
            display.Picture().SavePng(file);

        Operate("windowsize --sync %1 700 400");
        co_await Until("landscape", [] { return Screen::Orientation() == ScreenOrientation::Landscape; });

        // Leaving before both entries are in could let the quit come ahead of the resume.
        Operate("windowunmap --sync %1 windowmap --sync %1");
        co_await Until("the return", [&] { return witness->seen.size() >= 2; });
    }

    Testing::VirtualDisplay display;
    Testing::TemporaryFolder data;
};

TEST_F(WindowTest, DrawsTakesAClickAndFollowsTheDesktop) {
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Game game({.dataFolder = data.Path(), .scene = "sampler"});
    // Added before the scene loads, so an error logged during loading fails the test too.
    Service<Log>().AddListener([](const LogLine& line) { EXPECT_LT(line.level, LogLevel::Error) << line.text; });
    game.LoadScene();
    const auto& witness = Scene::Root().CreateChild("Witness").Add<Witness>();

    const auto play = Play(&witness);
    game.PlayInWindow();

    play.Result();
    EXPECT_THAT(witness.seen, testing::ElementsAre("pause", "resume", "quit"));
}

/// The opener is looked for as `notify-send` is: a program of that name in a relative folder of the search path, which
/// could be anywhere the game is started from, is passed over.
TEST_F(WindowTest, OpensALinkThroughTheOpenerOfAnAbsoluteFolderAlone) {
    // Writes an opener that puts a | after each argument, so a and b would give a|b|. The mv makes
    // the .out file appear whole, so that its existence alone shows that the opener has written
    // everything.
    const auto opener = [&](const char* folder) {
        const auto out = data.Path() / folder;
        const auto program =
            data.Write(out / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > " + out.string() + ".part && mv " +
                                             out.string() + ".part " + out.string() + ".out\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program.parent_path();
    };
    // Comes first on the path, so a plain search would choose it.
    const auto nearby = std::filesystem::relative(opener("nearby"), std::filesystem::current_path());
    const auto installed = opener("installed");
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", (nearby.string() + ":" + installed.string() + ":" + searchPath).c_str(), true);
    const Finally restore([&] { setenv("PATH", searchPath.c_str(), true); });
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);

    Game game({.dataFolder = data.Path(), .scene = "empty"});
    game.LoadScene();
    const auto open = [&]() -> Task<> {
        const Finally quit([] { std::raise(SIGTERM); });
        co_await NextFrame();
        // A shell would act on the & and the quotes; the opener must get them unchanged, as one
        // argument.
        Host::Current().OpenLink("https://example.org/?a=1&b='2'");
        co_await Until("the opener", [&] { return std::filesystem::exists(data.Path() / "installed.out"); });
    }();
    game.PlayInWindow();
    open.Result();

    EXPECT_FALSE(std::filesystem::exists(data.Path() / "nearby.out"));
    std::ifstream received(data.Path() / "installed.out");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(received), {}), "https://example.org/?a=1&b='2'|");
}

} // namespace
} // namespace QuillmereGames::Fernhollow::App
