/*
 * Plays at random and checks after every step that balances stay at or above zero, errors are of
 * an expected kind and the reward ledger finds no fault. Step looks at the ledger, performs one
 * random act, runs some frames and settles; StartAgain also settles before it ends the game.
 * Faults gather in one list, which the test empties after each step. At the end the services are
 * restored and the player must find the way back to the build menu.
 */
#include "driver/PlayTest.h"
#include "play/RewardLedger.h"

#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <regex>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

/// Taps, drags, leaves, restarts and breaks services at random, and now and then opens a feature that pays. Odd seeds
/// start a new game, even ones start past the tutorial. RANDOM_PLAY_STEPS makes the run longer.
class RandomPlay : public PlayTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr const char* SERVICES[] = {"cloud", "auth", "web", "ads", "store", "content"};
    /// Where each feature opens, and its window.
    static constexpr std::pair<const char*, const char*> FEATURES[] = {{"Rewards Tab", "Login Rewards/"},
                                                                       {"Open Quests", "Quests/"},
                                                                       {"Gift Tab", "Quests/"},
                                                                       {"Open Roulette", "Roulette/"},
                                                                       {"Store Tab", "Store/"}};
    /// Past the gift's wait, a day, past the streak's two days, and back.
    static constexpr int ABSENCES[] = {5, 400, 10'900, 90'000, 180'000, -7200};

    // Gives 0 to limit - 1. The limit must not be zero, which is why TapSomeButton checks for an
    // empty list first.
    int Below(size_t limit) { return static_cast<int>(chance() % limit); }
    Engine::Vec2 Anywhere() { return {Below(540), Below(960)}; }

    void TapSomeButton(const std::string& within = "") {
        std::vector<Engine::Vec2> buttons;
        for (const UiNode& node : game.Ui())
            if (node.interactable.value_or(false) && node.path.find(within) != std::string::npos)
                buttons.push_back(node.rect.Center());
        const Engine::Vec2 point = buttons.empty() ? Anywhere() : buttons[Below(buttons.size())];
        // One time in four the same point is tapped twice with no frame run between, which tries
        // whether a reward can be taken twice.
        for (int taps = Below(4) == 0 ? 2 : 1; taps > 0; --taps)
            game.Tap(point);
    }

    /// Opens a feature and taps in its window, which random taps alone seldom reach.
    void OpenSomeFeature() {
        const auto& [entry, window] = FEATURES[Below(std::size(FEATURES))];
        if (game.IsShown(entry)) {
            game.Press(entry);
            game.Run(0.8);
        }
        // Counts down to zero inclusive, so a draw of 0 to 3 means one to four taps.
        for (int taps = Below(4); taps >= 0; --taps)
            TapSomeButton(window);
    }

    void StartAgain() {
        // Settles what has happened so far before the game ends. The ledger is then told whether
        // the end was a kill or an orderly one, and looks afresh after loading.
        Settle(0);
        if (Below(2) == 0) {
            game.Kill();
            ledger.Killed();
        } else {
            ledger.Saved();
        }
        game.Restart(Below(2) * 4000);
        FinishLoading();
        ledger.Look();
    }

    void Step() {
        ledger.Look();
        // The limits are cumulative: 72% taps, 8% features, 6% drags, 6% absences, 4% service
        // changes, 3% cash and 1% restarts. A service change breaks the service one time in three
        // and otherwise restores it.
        const int roll = Below(100);
        if (roll < 72)
            TapSomeButton();
        else if (roll < 80)
            OpenSomeFeature();
        else if (roll < 86)
            game.Drag(Anywhere(), Anywhere());
        else if (roll < 92) {
            game.Away(ABSENCES[Below(std::size(ABSENCES))]);
            ledger.Saved();
        } else if (roll < 96)
            game.Fail(SERVICES[Below(std::size(SERVICES))], Below(3) == 0);
        else if (roll < 99)
            Cash().Add(BigNumber::Pow(10, Below(14)));
        else
            StartAgain();
        // Zero frames puts the next act directly after this one.
        const int frames = std::array{0, 1, 5, 30, 200}[Below(5)];
        game.Frames(frames);
        // Dividing by 60.0 keeps the fraction: 30 frames are 0.5 seconds, where whole numbers
        // would give 0.
        Settle(frames / 60.0);
    }

    void Settle(double seconds) {
        for (std::string& fault : ledger.Settle(game, seconds))
            faults.push_back(std::move(fault));
    }

    /// Does what a lost player would: answers whatever is on top, and asks for the build tab.
    bool FindTheWayBack() {
        for (int attempt = 0; attempt < 40; ++attempt) {
            const char* waysOut[] = {"Ad/Close",       "Service Dialog/Window/Cancel",
                                     "Cut-out",        "Tutorial/Message",
                                     "Tutorial/Coins", "Tutorial/Start",
                                     "Keep",           "Account Failure/Window/OK",
                                     "Window/Close"};
            // The first path on show wins, so the order of the list is the order in which things
            // are answered.
            const auto way = std::ranges::find_if(waysOut, [&](const char* path) { return game.IsShown(path); });
            if (way == std::end(waysOut) && Screen() == "Build Menu")
                return true;
            Press(way == std::end(waysOut) ? "Build Tab" : *way);
        }
        return false;
    }

    std::mt19937 chance{static_cast<unsigned>(GetParam())};
    RewardLedger ledger;
    std::vector<std::string> faults;
};

TEST_P(RandomPlay, NeverBreaksTheGame) {
    // Errors that broken services and refused requests may cause. The search matches any part of
    // the text; any other error fails the step.
    const std::regex expected("cannot be reached|canceled|Purchase failed|Failed to load video|failed to display|"
                              "could not be deleted|nothing has changed|account is deleted|rest of the account goes|"
                              "Failed to login|"
                              "Failed to fetch|Can't spend more|already requested");
    game.Config("interstitial_interval", "60");
    if (GetParam() % 2 == 0)
        Begin();
    else
        FinishLoading();

    const char* wanted = std::getenv("RANDOM_PLAY_STEPS");
    // Without the variable a run has 250 steps; a value that does not start with a number makes
    // stoi throw.
    for (int step = 0, steps = wanted ? std::stoi(wanted) : 250; step < steps; ++step) {
        Step();
        ASSERT_GE(Cash().Balance(), 0) << "step " << step;
        ASSERT_GE(Crystals().Balance(), 0) << "step " << step;
        for (const std::string& error : ledger.TakeErrors())
            ASSERT_TRUE(std::regex_search(error, expected)) << "step " << step << ": " << error;
        ASSERT_THAT(std::exchange(faults, {}), ::testing::IsEmpty()) << "step " << step;
    }
    fmt::print("Rewards paid once each: {}\n", ledger.Count());
    // A service left broken by the last steps could keep the player from getting back, so all are
    // restored first.
    for (const char* service : SERVICES)
        game.Fail(service, false);
    EXPECT_TRUE(FindTheWayBack()) << "stuck on " << Screen();
    game.TakeErrors();
}

// The end of the range is excluded, so the seeds are 1 to 4: two new games and two past the
// tutorial.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range(1, 5));

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
