#include "app/UnsavedQuitPanel.h"
#include "app/VirtualDisplay.h"
#include "app/WindowedGame.h"
#include "driver/Driver.h"
#include "model/economy/CrystalsController.h"
#include "model/state/RuntimeData.h"
#include "support/Folders.h"
#include "support/Processes.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <vector>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Seconds = std::chrono::seconds;

bool Blue(Engine::Pixel pixel) {
    return pixel.b > 200 && pixel.b > pixel.r + 100 && pixel.b > pixel.g + 30;
}
bool White(Engine::Pixel pixel) {
    return pixel.r > 235 && pixel.g > 235 && pixel.b > 225;
}

/// A tap, if any, and a point of a 540 x 960 window whose colour shows that what it opens is up. Both are authored
/// points, from the top left.
struct Step {
    std::optional<Engine::Vec2> tap;
    Engine::Vec2 probe;
    bool (*shows)(Engine::Pixel);
};

const Step STORE{Engine::Vec2{73, 918}, {40, 270}, White};     // the tab, then a card of crystals
const Step SETTINGS{Engine::Vec2{504, 39}, {90, 500}, Green};  // the cog, then "Sign in"
const Step AD{Engine::Vec2{444, 147}, {205, 330}, Blue};       // the free crystals, then the ad's picture
const Step AD_ENDS{std::nullopt, {140, 560}, Green};           // "Collect reward", once the countdown is over
const Step PURCHASE{Engine::Vec2{96, 395}, {300, 540}, Green}; // the pack of 50, then "Confirm"
const Step ACCOUNTS{Engine::Vec2{270, 509}, {130, 290}, Blue}; // "Sign in", then the chooser's ribbon

/// What is open over the game when the player quits.
struct OpenAtQuit {
    const char* name;
    std::vector<Step> steps;
    /// A button of what is open that the panel's own buttons leave uncovered: one that buys, signs in or rewards.
    Engine::Vec2 under;
};

void PrintTo(const OpenAtQuit& row, std::ostream* out) {
    *out << row.name;
}

struct Account {
    int crystals = -1;
    std::string user;
};

/// The computer's own clock, which the game in a window keeps.
Engine::DateTime RealNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Engine::TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return Engine::DateTime::UNIX_EPOCH + Engine::TimeSpan::FromTicks(sinceEpoch.count());
}

/// Starts the game without a display on the data folder, and tells what the player has. A minute in the past, so
/// that the game in a window finds no absence to pay for.
Account StartHeadless(const std::filesystem::path& data) {
    DriverOptions options;
    options.dataFolder = data;
    options.pastTutorial = true;
    options.at = RealNow() - Engine::TimeSpan::FromSeconds(60);
    Driver game(options);
    game.RunUntil([] { return Currencies::CrystalsController::Instance().Initialized(); });
    game.RunUntilShown("Items/Campfire/Buttons/Buy");
    Account account{Currencies::CrystalsController::Instance().Balance(), game.User().value().id};
    game.Quit();
    return account;
}

class QuitPanelTest : public testing::TestWithParam<OpenAtQuit> {};

/// Set UNSAVED_QUIT_PICTURES to a folder to see what the window showed.
TEST_P(QuitPanelTest, TheUnsavedQuitPanelIsAboveWhateverIsOpenAndNothingUnderItActs) {
    const OpenAtQuit& row = GetParam();
    const VirtualDisplay display;
    const TemporaryFolder data;
    const Account before = StartHeadless(data.Path());
    ASSERT_FALSE(before.user.empty());
    const auto journal = data.Path() / "analytics.jsonl";
    const std::size_t journalled = Read(journal).size();

    constexpr glm::ivec2 SIZE{540, 960};
    WindowedGame game(data.Path(), SIZE);
    display.Operate("Fernhollow", "windowmove --sync %1 0 0");
    const auto shows = [&](Engine::Vec2 authored, bool (*test)(Engine::Pixel)) {
        const glm::ivec2 point = OnWindow(SIZE, authored);
        return test(display.Picture().At(point.x, point.y));
    };
    const auto press = [&](Engine::Vec2 authored) { Click(display, OnWindow(SIZE, authored)); };
    const auto save = [&](const std::string& name) {
        if (const char* folder = std::getenv("UNSAVED_QUIT_PICTURES"))
            display.Picture().SavePng(std::filesystem::path(folder) / (std::string(row.name) + name + ".png"));
    };

    // The first item's button: the game is loaded and takes taps. Under the sanitizers, on a machine that runs many
    // tests at once, loading has taken more than half a minute.
    ASSERT_TRUE(Until(Seconds(120), [&] { return shows({510, 620}, Green); })) << game.StandardError();
    // The disk refuses from here on, so that the quit finds a refused save even where a sign-in holds the saves.
    ASSERT_TRUE(game.FillTheDisk());
    for (const Step& step : row.steps) {
        // A popup slides into place.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (step.tap)
            press(*step.tap);
        ASSERT_TRUE(Until(Seconds(20), [&] { return shows(step.probe, step.shows); }))
            << row.name << " at " << step.probe.x << ", " << step.probe.y << game.StandardError();
    }
    save(" open");

    game.Signal(SIGTERM);

    ASSERT_TRUE(Until(Seconds(20), [&] {
        return game.StandardError().find("The last of your game could not be saved.") != std::string::npos;
    })) << game.StandardError();
    // Both buttons of the panel in their full colours, not dimmed by anything over them.
    const auto panelOnTop = [&] { return UnsavedQuitPanelShows(display, SIZE); };
    EXPECT_TRUE(Until(Seconds(20), panelOnTop)) << game.StandardError();
    save("");

    // With room on the disk, what is under the panel would buy, sign in or reward for good.
    ASSERT_TRUE(game.MakeRoom());
    press(row.under);
    std::this_thread::sleep_for(Seconds(1));
    EXPECT_TRUE(game.Running());
    EXPECT_TRUE(panelOnTop());

    Ask(game, display, QuitRequest::TryAgain);
    if (!game.EndsWithin(Seconds(5))) {
        ADD_FAILURE() << "Try again did not end the game. " << game.StandardError();
        // A second request to quit ends it, so that what it kept can be seen.
        game.Signal(SIGTERM);
        ASSERT_TRUE(game.EndsWithin(Seconds(10))) << game.StandardError();
    }
    EXPECT_TRUE(WIFEXITED(game.Status()) && WEXITSTATUS(game.Status()) == EXIT_SUCCESS)
        << game.Status() << game.StandardError();

    // No crystals granted at all, not even such as no save would have kept.
    EXPECT_EQ(Read(journal).substr(journalled).find("crystals_add"), std::string::npos) << Read(journal);
    const Account after = StartHeadless(data.Path());
    EXPECT_EQ(after.crystals, before.crystals);
    EXPECT_EQ(after.user, before.user);
}

INSTANTIATE_TEST_SUITE_P(RealGame, QuitPanelTest,
                         testing::Values(OpenAtQuit{"PurchaseDialog", {STORE, PURCHASE}, {270, 525}},    // "Confirm"
                                         OpenAtQuit{"AccountChooser", {SETTINGS, ACCOUNTS}, {270, 416}}, // "Robin"
                                         OpenAtQuit{"AdCountingDown", {STORE, AD}, {500, 40}},           // its close
                                         OpenAtQuit{"AdFinished", {STORE, AD, AD_ENDS}, {500, 40}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
