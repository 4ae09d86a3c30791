/*
 * Plays a whole game as a simulated player, from the first start across six islands to a prestige
 * and on to the second island again. PlayUntil drives it: each visit buys offline upgrades and
 * stages, tests the goal, then leaves for a while and clears the screen on return. Decisions come
 * from the model, while actions go through buttons, so a control that stops working shows up as a
 * failed check or a stuck player. The random numbers decide how long each absence lasts and when
 * it includes a restart.
 */
#include "driver/PlayTest.h"
#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "model/economy/BuildSite.h"
#include "model/economy/IslandChain.h"
#include "model/economy/Prestige.h"
#include "model/economy/Upgrade.h"
#include "world/tutorial/TutorialOverlay.h"

#include <fmt/core.h>

#include <random>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Gameplay::BuildSite;
using Gameplay::GameDesign;
using Gameplay::Upgrade;

// Indexed by island number and used in the paths of the map's cards, so the order must match that
// of the build sets.
constexpr const char* ISLANDS[] = {"Fern Meadow", "Coral Cove", "Amber Dunes",
                                   "Frostpeak",   "Ember Crag", "Starfall Heights"};
constexpr int LAST_ISLAND = std::ssize(ISLANDS) - 1;

/// A player who reads the model to decide, but changes it only by taps, absences and restarts.
class PlayThrough : public PlayTest {
protected:
    static int Island() { return Save().Levels().OpenedBuildSet; }

    static std::vector<BuildSite> Sites() {
        const auto island = GameDesign::BUILD_SETS().at(Island());
        std::vector<BuildSite> sites;
        for (const auto& item : island->Items())
            sites.emplace_back(island, Save().Progress().GetSet(Island(), true), item->Id());
        return sites;
    }

    static bool IslandIsComplete() { return std::ranges::all_of(Sites(), &BuildSite::Finished); }
    static bool TutorialHoldsInput() { return Engine::Scene::Find<CameraControls::TutorialOverlay>()->BlockRaycasts(); }

    /// The usable button whose path ends in the first of the endings that has one.
    std::optional<std::string> FirstUsable(std::initializer_list<std::string> endings) const {
        const auto nodes = game.Ui();
        // The endings form the outer loop, so their order decides which button wins, not the order
        // of the nodes.
        for (const std::string& ending : endings)
            for (const UiNode& node : nodes)
                if (node.interactable.value_or(false) && node.path.ends_with(ending))
                    return node.path;
        return std::nullopt;
    }

    /// Follows the tutorial, collects earnings and closes whatever else is in the way. The prestige prompt stays.
    void ClearTheWay() {
        for (int attempt = 0; attempt < 40; ++attempt) {
            // Tested before the screen, because the tutorial can hold the input while the build
            // menu is already on top.
            if (TutorialHoldsInput()) {
                game.Run(0.6);
                game.Tap(game.IsShown("Cut-out") ? game.Node("Cut-out").rect.Center() : Engine::Vec2(270, 480));
            } else if (Screen() == "Build Menu" || Screen() == "Prestige Offer") {
                return;
            } else if (Screen() != "Loading") {
                game.Run(0.5);
                // Collect stands before Close so that an offer is taken rather than dismissed.
                const auto way = FirstUsable({"/Collect", "/Close", "/Build Tab"});
                game.Press(way.value_or("Build Tab"));
            }
            game.Run(1);
        }
        throw Engine::Error("The player is stuck on " + Screen());
    }

    void OpenItems() {
        ClearTheWay();
        Press("Items Tab");
        game.Run(1);
    }

    /// Of the items with a stage within reach, the one whose next stage soonest pays for itself.
    static std::optional<BuildSite> BestBuy() {
        // Price over production gives the seconds until a stage has earned its cost: 300 at 10 a
        // second takes 30, which beats 50 at 1 a second.
        const auto payback = [](const BuildSite& site) {
            return *site.CalculateBuildPrice(1) / site.Design().Production();
        };
        std::optional<BuildSite> best;
        for (const BuildSite& site : Sites()) {
            // The state is tested first, so a price is only dereferenced for an unlocked item. The
            // balance must exceed the price, not just equal it.
            if (site.GetState() != Gameplay::BuildItemState::Unlocked ||
                Cash().Balance() <= *site.CalculateBuildPrice(1))
                continue;
            if (!best || payback(site) < payback(*best))
                best = site;
        }
        return best;
    }

    // Each round makes one purchase, and another follows only if that one finished its item. This
    // relies on the MAX amount, which the test selects before the first PlayUntil.
    void BuyStages() {
        for (int purchase = 0; purchase < 22 && !IslandIsComplete(); ++purchase) {
            const auto site = BestBuy();
            if (!site)
                return;
            const std::string button = "Items/" + site->Design().Name() + "/Buttons/Buy";
            if (TutorialHoldsInput() || Screen() != "Build Menu" || !game.IsShown(button))
                OpenItems();
            const int before = site->Progress();
            game.Press(button);
            // A fatal failure here only returns from this method; PlayUntil notices it through
            // HasFailure and ends the play.
            ASSERT_GT(site->Progress(), before) << button << " on " << Screen();
            game.Frames(3);
            // What is left is too little to be worth another tap.
            if (!site->Finished())
                return;
        }
    }

    void BuyOfflineUpgrades() {
        const std::pair<std::string, Upgrade (*)()> rows[] = {{"Offline Time", Upgrade::OfOfflineTime},
                                                              {"Offline Income", Upgrade::OfOfflineRate}};
        // The ladders are functions and are called anew each time, so price, level and completion
        // follow the purchase just made.
        for (const auto& [row, ladder] : rows) {
            while (Save().Levels().TutorialStep > 1 && !ladder().Completed() &&
                   ladder().NextPrice() < Cash().Balance()) {
                const int level = ladder().Level();
                ClearTheWay();
                Press("Upgrades Tab");
                const bool byAd = ladder().CostsAd();
                Press(row + (byAd ? "/Watch" : "/Buy"));
                if (byAd)
                    WatchAd();
                ASSERT_EQ(ladder().Level(), level + 1) << row;
            }
        }
    }

    /// Stays away for up to as long as pays, and now and then closes the game meanwhile.
    void Leave() {
        const double paid = GameDesign::OFFLINE_CASH_TIME().at(Save().Levels().OfflineTimeLevel).span.TotalSeconds();
        // The remainder runs from 0 to 30, giving 70% to 100% of the paid time: with 7200 seconds,
        // from 5040 to 7200.
        const double seconds = paid * static_cast<double>(70 + chance() % 31) / 100;
        if (chance() % 12 != 0) {
            game.Away(seconds);
            game.Frames(2);
            return;
        }
        // What a restart must not change: the island, the stages of its first item and the base
        // production. Cash is left out because the absence may add to it.
        const auto standing = [] { return std::tuple(Island(), Built(0, Island()), Cash().BaseProduction()); };
        const auto before = standing();
        game.Restart(seconds);
        FinishLoading();
        ++restarts;
        EXPECT_EQ(standing(), before);
    }

    /// Comes back to build, again and again, until the goal is reached.
    void PlayUntil(const std::function<bool()>& goal) {
        // The goal is tested before a visit and again after the purchases, so the player does not
        // leave once it is met. The count of visits is never reset, so the limit of 1000 covers
        // the whole test and not one goal.
        for (ClearTheWay(); !goal(); ++visits) {
            if (visits > 1000 || HasFailure())
                throw Engine::Error(fmt::format("The player gives up on {}.", ISLANDS[Island()]));
            BuyOfflineUpgrades();
            BuyStages();
            if (goal())
                return;
            Leave();
            ClearTheWay();
        }
    }

    void TravelTo(int island) {
        // A popup or a step of the tutorial may come between the player and the tab.
        for (int attempt = 0; attempt < 5 && (Screen() != "Map" || TutorialHoldsInput()); ++attempt) {
            ClearTheWay();
            Press("Map Tab");
        }
        ASSERT_EQ(Screen(), "Map");
        const std::string card = std::string("Islands/") + ISLANDS[island];
        // Unlocking is a separate press, needed only on the first journey; the press on the card
        // itself then starts the travel.
        if (!Gameplay::IslandChain::IsUnlocked(island))
            Press(card + "/Unlock");
        game.Press(card);
        FinishLoading();
        ASSERT_EQ(Island(), island);
    }

    void Report(const std::string& milestone) const {
        // Hours are measured on the game's clock from the driver's starting time, so they include
        // the simulated absences.
        fmt::print("{:<26}{:8.1f} hours,{:4} visits,{:3} restarts\n", milestone,
                   (Engine::Clock::UtcNow() - DriverOptions().at).TotalSeconds() / 3600, visits, restarts);
    }

    // The fixed seed and plain remainders repeat the same sequence of draws in every run.
    std::mt19937 chance{1};
    int visits = 0;
    int restarts = 0;
};

TEST_F(PlayThrough, FromTheFirstStartToAPrestigeAndBeyond) {
    FinishLoading();
    ClearTheWay();
    ASSERT_EQ(Built(0), 100);
    Press("Sheet/Amount");
    ASSERT_EQ(game.Text("Sheet/Amount"), "MAX");
    Report(ISLANDS[0]);

    for (int island = 1; island <= LAST_ISLAND; ++island) {
        PlayUntil([=] { return Gameplay::IslandChain::CanUnlock(island); });
        ASSERT_NO_FATAL_FAILURE(TravelTo(island));
        Report(ISLANDS[island]);
    }
    EXPECT_EQ(Save().Levels().TutorialStep, 5);

    // The last island's income pays for what was left unfinished on the way.
    PlayUntil([] { return Sites().front().Finished(); });
    // Goes back over every island from the first, since the way up only required enough to unlock
    // the next one.
    for (int island = 0; island <= LAST_ISLAND; ++island) {
        ASSERT_NO_FATAL_FAILURE(TravelTo(island));
        PlayUntil(IslandIsComplete);
    }
    game.Run(1);
    ASSERT_EQ(Screen(), "Prestige Offer");
    Report("Prestige prompt");

    Press("Go On");
    game.Run(3);
    game.Press("Confirm");
    FinishLoading();
    EXPECT_EQ(game.Text("HUD/Prestige"), "x4.96");
    EXPECT_EQ(Island(), 0);
    EXPECT_EQ(Gameplay::Prestige::GetFinishedItemsCount(), 0);

    game.Restart();
    FinishLoading();
    PlayUntil([] { return Gameplay::IslandChain::CanUnlock(1); });
    ASSERT_NO_FATAL_FAILURE(TravelTo(1));
    PlayUntil([] { return Built(0, 1) > 0; });
    Report("Coral Cove again");
    EXPECT_EQ(Save().Levels().PrestigeTime, 1);
    // Only Leave raises this count, so the direct restart after the prestige does not help to
    // reach it.
    EXPECT_GT(restarts, 2);
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
