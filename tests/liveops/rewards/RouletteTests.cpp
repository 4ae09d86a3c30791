/*
 * Spins the roulette with chosen outcomes and checks that the wheel, the prize and the save agree,
 * also when the game is left, quit or killed in mid-turn. SeedToDraw() fixes the result just
 * before a spin, the spin is charged at once, and the prize shows in the holdings when the wheel
 * stops. Other tests cover buying a spin, earning one from an ad, and a wheel whose table is
 * empty.
 */
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "liveops/rewards/RewardsTest.h"
#include "liveops/rewards/RouletteMenu.h"
#include "model/economy/ProductionHelpers.h"
#include "platform/Preferences.h"
#include "ui/framework/MainMenusController.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using testing::HasSubstr;
using UserInterface::RouletteMenu;

class Roulette : public RewardsTest {
protected:
    void Open(int spins) {
        Save().Levels().FreeSpins = spins;
        Press("Open Roulette");
    }

    // Tries seeds 1, 2, 3 and so on until the first draw from the wheel's own weights gives the
    // wanted segment. The spin must be the next thing to draw, or the result shifts. A segment
    // that can't be drawn, such as an index past the table, would keep this looping forever.
    void SeedToDraw(size_t segment) {
        Engine::WeightedChoice<size_t> choice;
        const auto& rewards = game.Find<RouletteMenu>().Rewards();
        for (size_t index = 0; index < rewards.size(); ++index)
            choice.Add(index, rewards[index].Weight());
        std::uint64_t seed = 0;
        do
            Engine::Random::Seed(++seed);
        while (choice.Draw() != segment);
        // The trial draw has used up the first number, so the seed is set again for the real spin.
        Engine::Random::Seed(seed);
    }

    void RunUntilStopped() {
        // The close button is disabled during a turn and comes back when the wheel stops.
        const auto& close = game.Find<Engine::Button>("Roulette/Window/Close");
        game.RunUntil([&] { return close.Interactable(); });
    }

    Engine::Vec3 PositionOf(const std::string& path) const { return game.Node(path).object->Transform().Position(); }
};

TEST_F(Roulette, TheWheelStopsOnThePrizeThatItGrantsForEverySegment) {
    // Cash prizes do include prestige, at 1 x 3 a second: 120 seconds give 360, and 600 give
    // 1,800, shown as "1.8K".
    const struct {
        const char *label, *event;
        Holdings prize;
    } segments[] = {{"2", "crystals_2", {{"crystals", 2}}},      {"1", "boost_x2", {{"x2", 1}}},
                    {"360", "timewarp_120s", {{"cash", 360}}},   {"1", "boost_x6", {{"x6", 1}}},
                    {"2 SPINS", "free_spins_2", {{"spins", 2}}}, {"1", "boost_x10", {{"x10", 1}}},
                    {"10", "crystals_10", {{"crystals", 10}}},   {"1", "boost_x4", {{"x4", 1}}},
                    {"1.8K", "timewarp_600s", {{"cash", 1800}}}, {"1", "boost_x8", {{"x8", 1}}}};
    ASSERT_EQ(game.Find<RouletteMenu>().Rewards().size(), std::size(segments));
    Cash().SetBaseProduction(1);
    Production::ProductionHelpers::SetPrestige(Cash(), 3);
    Open(20);

    // Steps of three around the ten segments reach each of them from a different place, and the
    // repeated 7 makes the wheel land where it already stands.
    for (const size_t index : {0, 3, 6, 9, 2, 5, 8, 1, 4, 7, 7}) {
        const std::string segment = "Segment " + std::to_string(index + 1);
        SCOPED_TRACE(segment);
        const Holdings beforeTaps = Held();
        SeedToDraw(index);
        game.Press("Choices/Spin");
        game.Press("Choices/Spin");
        game.Run(1);
        game.Press("Roulette/Window/Close");
        // A second spin and an attempt to close during the turn have no effect. One spin is gone
        // and no prize has arrived yet.
        EXPECT_EQ(GainedSince(beforeTaps), (Holdings{{"spins", -1}}));

        const Holdings whileTurning = Held();
        RunUntilStopped();
        EXPECT_EQ(GainedSince(whileTurning), segments[index].prize);
        EXPECT_EQ(game.Text(segment + "/Amount"), segments[index].label);
        EXPECT_NEAR(PositionOf(segment + "/Icon").x, PositionOf("Stage/Pointer").x, 0.5);
        // The segment on the opposite side would line up with the pointer as well, so the icon
        // must also be above the hub.
        EXPECT_GT(PositionOf(segment + "/Icon").y, PositionOf("Stage/Hub").y);
        game.Frames(2);
        EXPECT_THAT(game.TakeEvents().dump(), HasSubstr(segments[index].event));
    }
}

TEST_F(Roulette, TwoCrystalsBuyOneSpinAndFewerOpenTheStore) {
    Open(0);
    // With 2 crystals a second purchase is out of reach anyway. With 5 it could be paid from the 3
    // that remain, so that case shows the double press really buys once.
    for (const int balance : {2, 5}) {
        Save().Levels().FreeSpins = 0;
        Crystals().SetBalance(balance);
        // The menu needs a frame to swap its buttons after the counts are changed behind its back.
        game.Frames(1);
        EXPECT_FALSE(game.IsShown("Choices/Spin"));
        const Holdings before = Held();
        game.Press("Buy Spin");
        Press("Buy Spin");
        EXPECT_EQ(GainedSince(before), (Holdings{{"spins", 1}, {"crystals", -2}}));
        EXPECT_EQ(game.Text("Spins/Count"), "1");
        EXPECT_FALSE(game.IsShown("Buy Spin"));
    }

    Save().Levels().FreeSpins = 0;
    Crystals().SetBalance(1);
    game.Frames(1);
    // One crystal is too few: nothing is taken, and the store opens instead.
    const Holdings before = Held();
    Press("Buy Spin");
    EXPECT_EQ(GainedSince(before), Holdings());
    EXPECT_TRUE(game.IsShown("Menus/Store"));
}

TEST_F(Roulette, OnlyAnAdWatchedToItsEndGivesASpin) {
    Open(0);
    Press("Choices/Watch Ad");
    Press("Ad/Close");
    EXPECT_EQ(game.Text("Spins/Count"), "0");
    game.TakeLog();

    game.Run(5);
    // Pressed twice, yet the finished ad must bring one spin and not two.
    game.Press("Choices/Watch Ad");
    game.Press("Choices/Watch Ad");
    game.RunUntilShown("Finished/Continue");
    Press("Finished/Continue");
    EXPECT_EQ(game.Text("Spins/Count"), "1");
}

TEST_F(Roulette, AWheelWithoutAUsableTableChargesNothingAndCanBeClosed) {
    auto& menus = *UserInterface::MainMenusController::Instance();
    // Takes the real screen with its rewards emptied and a new name, which is why the paths below
    // begin with "Broken".
    const auto broken = Engine::Prefab::Load(Engine::Node::Parse(
        "{prefab: prefabs/screens/rewards/Roulette.yaml, name: Broken, RouletteMenu: {rewards: []}}", "broken.yaml"));
    menus.ShowMenu(broken->Instantiate<RouletteMenu>(menus.Object()), false);
    Save().Levels().FreeSpins = 1;
    game.Run(0.5);

    Press("Choices/Spin");
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(HasSubstr("Rewards count mismatch"), HasSubstr("no reward")));
    // The spin fails before anything is charged, and the window can still be closed.
    EXPECT_EQ(Save().Levels().FreeSpins, 1);
    Press("Broken/Window/Close");
    EXPECT_FALSE(game.IsShown("Broken"));
}

TEST_F(Roulette, LeavingWhileTheWheelTurnsPaysOnceWhetherOrNotTheGameSurvives) {
    Open(2);
    for (const bool killed : {false, true}) {
        const Holdings before = Held();
        // Index 6 is the segment that pays 10 crystals, so both rounds must end one spin down and
        // 10 crystals up.
        SeedToDraw(6);
        Press("Choices/Spin");
        game.Leave();
        if (killed) {
            // Leaving has to store the outcome by itself, because a kill gives no further chance
            // to save.
            game.Kill();
            Restart();
        } else {
            game.Away(0);
            RunUntilStopped();
        }
        EXPECT_EQ(Held().at("spins"), before.at("spins") - 1) << killed;
        EXPECT_EQ(Held().at("crystals"), before.at("crystals") + 10) << killed;
    }
}

TEST_F(Roulette, AKillWhileTheWheelTurnsLeavesTheSpinOrItsPrizeAfterAnyAutosave) {
    Open(1);
    const auto& preferences = Engine::Service<Platform::Preferences>();
    const std::string saveKey = "db_users/" + game.User()->id + "/save";
    const std::string saved = preferences.GetString(saveKey);
    // Waits for the stored text to change, which marks the moment of an autosave and so fixes when
    // the next one is due.
    game.RunUntil([&] { return preferences.GetString(saveKey) != saved; });
    // The next autosave is due some three seconds into the turn, which takes four.
    game.Run(Runtime::RuntimeData::SAVE_INTERVAL - 3);
    const Holdings before = Held();
    SeedToDraw(6);
    Press("Choices/Spin");
    // Press() has already run 0.7 seconds, so the kill comes 3.9 seconds into the turn: after the
    // autosave, but before the wheel stops.
    game.Run(3.2);
    ASSERT_FALSE(game.Find<Engine::Button>("Roulette/Window/Close").Interactable()) << "The wheel has stopped.";
    game.Kill();
    Restart();
    const Holdings after = Held();
    const std::pair spent(before.at("spins") - after.at("spins"), after.at("crystals") - before.at("crystals"));
    // Either nothing happened or the spin was both charged and paid. A lost spin (1, 0) or a free
    // prize (0, 10) would mean that the autosave caught half of it.
    EXPECT_THAT(spent, testing::AnyOf(std::pair(0, 0), std::pair(1, 10))) << "spins charged, crystals won";
}

TEST_F(Roulette, QuittingWhileTheWheelTurnsKeepsThePrize) {
    Open(1);
    const Holdings before = Held();
    SeedToDraw(6);
    Press("Choices/Spin");
    // An orderly restart saves on the way out, so the outcome here must be certain: the one spin
    // used and 10 crystals added.
    Restart();
    EXPECT_EQ(Held().at("spins"), 0);
    EXPECT_EQ(Held().at("crystals"), before.at("crystals") + 10);
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
