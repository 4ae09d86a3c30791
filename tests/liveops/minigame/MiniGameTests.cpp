/*
 * Feeds mini-game catalogues to a running game and checks what its design data makes of them, then
 * takes a partner reward pop-up through refusal, opening and payment. A catalogue is set before
 * Begin(), and because its result arrives later, the tests run the game until the expected list or
 * an error turns up. Games() reads the merged list straight from the design object.
 */
#include "driver/PlayTest.h"
#include "engine/scene/Prefab.h"
#include "foundations/JsonForms.h"
#include "liveops/minigame/Lootboy.h"
#include "liveops/minigame/MiniGamesGameDesign.h"
#include "liveops/minigame/MiniGamesModel.h"
#include "support/LoopbackServer.h"

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using namespace MiniGame;
using namespace ::testing;

class MiniGamesWorkerTest : public PlayTest {
protected:
    const std::vector<MiniGameData>& Games() const { return game.Find<MiniGamesGameDesign>().Data().GamesList; }
};

TEST_F(MiniGamesWorkerTest, TheCloudIsMergedOverTheDefaults) {
    LoopbackServer server;
    server.Serve("/eel.png", Engine::Bitmap(3, 2, {10, 200, 30, 255}).EncodePng());
    game.Set("mini_games", R"({"games_list": [
        {"type": "FISHING", "wait_time": 7.5, "products": [{"name": "Perch", "weight": 9, "reward": "1.5K"},
                                                           {"name": "perch", "weight": 1, "reward": "2"}]},
        {"type": 3, "wait_time": 1, "products": [{"name": "Eel", "weight": 1, "reward": "5", "icon_url": ")" +
                               server.Url("/eel.png") + R"("}]}]})");
    Begin();
    game.RunUntil([&] { return Games().size() == 2; });

    const MiniGameData& fishing = Games()[0];
    EXPECT_EQ(fishing.WaitTime, 7.5f);
    ASSERT_EQ(fishing.Products.size(), 5);
    // Names that differ only in case do not overwrite one another here: index 1 keeps the 9 and
    // "1.5K" (1,500) of "Perch", not the 1 and "2" of "perch".
    EXPECT_EQ(fishing.Products[1].Weight, 9);
    EXPECT_EQ(fishing.Products[1].Reward, BigNumber(1500));
    EXPECT_TRUE(fishing.Products[1].Icon);
    EXPECT_FALSE(fishing.Products[4].Icon);
    EXPECT_TRUE(Games()[1].Products.at(0).Icon);

    MiniGamesModel written;
    // Writing shortens 1,500 back to "1.5K" and leaves out icon_url, although this product holds
    // an icon.
    game.Await(written.FromData({Games()}));
    EXPECT_EQ(JsonText::Write(ToJson(written)["games_list"][0]["products"][1]),
              R"({"name":"Perch","weight":9,"reward":"1.5K"})");
}

TEST_F(MiniGamesWorkerTest, AMalformedCatalogueIsLoggedAndTheGamePlaysOn) {
    // The number is how many games remain. A list of the wrong kind or an unknown type leaves
    // none, while a bad reward or icon address still leaves its game in the list.
    const std::pair<const char*, std::size_t> cases[] = {
        {R"({"games_list": 4})", 0},
        {R"({"games_list": [{"type": "JUGGLING"}]})", 0},
        {R"({"games_list": [{"type": 0, "products": [{"name": "Eel", "reward": "lots"}]}]})", 1},
        {R"({"games_list": [{"type": 5, "products": [{"name": "Eel", "reward": "1", "icon_url": "x"}]}]})", 1}};
    for (const auto& [catalogue, gamesLeft] : cases) {
        game.Set("mini_games", catalogue);
        Begin();
        // Taking the errors empties them, so the next catalogue has to raise its own.
        game.RunUntil([&] { return !game.TakeErrors().empty(); });
        EXPECT_EQ(Games().size(), gamesLeft) << catalogue;
        game.Restart(2 * 24 * 60 * 60);
    }
}

class PartnerPopupTest : public PlayTest {};

TEST_F(PartnerPopupTest, OpensOnlyForTheEligibleAndPaysOnce) {
    Begin();
    Build(0, 10);
    auto& partner =
        Engine::Prefab::FromFile("prefabs/liveops/PartnerReward.yaml")->Instantiate<Lootboy>(Menus().Object());
    partner.ShowPopUp();
    EXPECT_FALSE(game.IsShown("Partner Popup"));

    partner.isLootBoyEligible = true;
    partner.ShowPopUp();
    game.Run(1);
    const int crystals = Crystals().Balance();
    const BigNumber cash = Cash().Balance();
    const BigNumber perSecond = Production::ProductionHelpers::CalculateProduction(Cash());
    // With no production the cash check below would pass even if nothing were paid.
    ASSERT_GT(perSecond, BigNumber(0));

    game.Press("Partner Popup/Window/Collect");
    // The handler is called again directly, past the button. The reward must still come once: 5
    // crystals and 600 seconds of production.
    partner.OnCollectRewardsButton();
    partner.ShowPopUp();
    EXPECT_FALSE(game.IsShown("Partner Popup"));
    EXPECT_EQ(Crystals().Balance(), crystals + 5);
    EXPECT_EQ(Cash().Balance(), cash + perSecond * BigNumber(600));
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
