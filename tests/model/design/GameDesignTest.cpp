/*
 * Checks the numbers and rules of the island design: upgrade prices, stage cost curves,
 * requirements, names, and how the whole design is built and replaced. The first tests call the
 * pricing functions directly; the fixture then builds the full design from a start production per
 * item and reads it back through GameDesign. Start production must be set before the build sets
 * are initialized, and both last as long as the engine services the fixture holds. Expected values
 * are written out, so a change to a table or formula shows up here as a changed number.
 */
#include "model/design/GameDesign.h"

#include "engine/base/Errors.h"
#include "engine/base/Services.h"
#include "model/design/BasedItemDesignFormulaBuildSetItemDesign.h"
#include "support/Amounts.h"

#include <gmock/gmock.h>

#include <numeric>

namespace QuillmereGames::Fernhollow::Gameplay {

namespace {

using Amounts = std::vector<BigNumber>;

TEST(UpgradePrices, ClimbALadderOfHalfDecades) {
    // A step listed in adSteps has price 0. In these rows the ladder goes on after it according to
    // the price before: 500 is followed by 0 and 500 again, while 1500 is followed by 0 and 15000,
    // leaving out 5000.
    const struct {
        int island, item;
        std::vector<int> adSteps;
        Amounts prices;
    } cases[] = {
        {0, 0, {}, {100, 500, 1500, 5000, 15000, 50000}},
        {1, 0, {5}, {50000, 150000, 500000, 1.5e6, 5e6, 0}},
        {0, 0, {2, 5}, {100, 500, 0, 500, 1500, 0}},
        {0, 1, {2, 5}, {500, 1500, 0, 15000, 50000, 0}},
        {0, 21, {2, 5}, {5e12, 1.5e13, 0, 1.5e14, 5e14, 0}},
        {1, 1, {2, 5}, {150000, 500000, 0, 500000, 1.5e6, 0}},
        {2, 0, {2, 5}, {5e9, 1.5e10, 0, 1.5e11, 5e11, 0}},
        {3, 0, {2, 5}, {1.5e14, 5e14, 0, 5e14, 1.5e15, 0}},
        {4, 1, {2, 5}, {1.5e19, 5e19, 0, 5e19, 1.5e20, 0}},
        {5, 21, {2, 5}, {BigNumber("5AG"), BigNumber("15AG"), 0, BigNumber("150AG"), BigNumber("500AG"), 0}},
    };
    for (const auto& [island, item, adSteps, prices] : cases)
        EXPECT_EQ(BuildSetDesign::CalcUpgradePrices(island, item, adSteps), prices) << island << ", " << item;
}

TEST(CostCurves, PassThroughTheirKnownCosts) {
    using enum CostCurve;
    // Stages count from 1 and the vector from 0, hence stage - 1 below. Costs do not always rise:
    // First falls from 1045.25 at stage 999 to 1020 at stage 1000, and Fourth drops likewise at
    // 2500, so code must not rely on sorted costs.
    const std::tuple<CostCurve, int, BigNumber> cases[] = {{First, 1, 2},
                                                           {First, 5, 2.88},
                                                           {First, 199, 45.56},
                                                           {First, 200, 46},
                                                           {First, 201, 46.35},
                                                           {First, 999, 1045.25},
                                                           {First, 1000, 1020},
                                                           {Fourth, 2499, 624499.89},
                                                           {Fourth, 2500, 610000},
                                                           {Eight, 2, 1166.985},
                                                           {Eight, 3990, 226000000},
                                                           {Eight, 3991, 226860952.381},
                                                           {Eight, 5000, 4270423680}};
    for (const auto& [curve, stage, cost] : cases)
        EXPECT_EQ(BaseCosts(curve).at(stage - 1), cost) << stage;
}

TEST(CostCurves, RefuseMoreStagesThanTheyHave) {
    // Both an unchanged and a moving multiplier are tried, as the limit of 1000 stages must hold
    // for either.
    for (const int endMultiplier : {1, 2})
        EXPECT_THAT(
            [&] { FirstItemDesignFormulaBuildSetItemDesign(0, 1, 1, endMultiplier, {}, 1001); },
            testing::ThrowsMessage<Engine::ArgumentError>(testing::HasSubstr("Expected <= 1000 Actual = 1001")));
}

class GameDesignTest : public testing::Test {
protected:
    // Runs after the members are initialized, so the services in game already exist when the
    // design is built into them.
    GameDesignTest() { Build(22); }

    // Gives item n a start production of n + 1, so item 13 yields 14 and mixed-up items show in
    // the totals. Fewer than the 22 items of an island makes the build throw.
    static void Build(int itemsWithProduction) {
        std::map<int, BigNumber> production;
        for (int item = 0; item < itemsWithProduction; ++item)
            production[item] = item + 1;
        BuildSetDesign::SetStartProduction(production);
        GameDesign::InitBuildSets();
    }

    static BuildSetDesign& Island(int id) { return *GameDesign::BUILD_SETS().at(id); }
    static const BuildSetItemDesign& Item(int island, int id) { return *Island(island).Items().at(id); }

    // Optional so that a test can end one game and begin another with emplace, which destroys the
    // old services before it creates the new ones.
    std::optional<Engine::Services> game{std::in_place};
};

TEST_F(GameDesignTest, StagePricesFollowTheMovingMultiplier) {
    // A price is the curve's base cost times a multiplier that moves with the stage. For item 0 of
    // island 1, base 2 times 920 is 1840 at stage 1, and base 1020 times 1519.4 is 1549788 at
    // stage 1000: the multiplier gained 0.6 in each of 999 steps. It can also fall, as for item 13
    // of island 2, where stage 2 has 199.2371 taken off.
    const std::tuple<int, int, int, BigNumber> cases[] = {
        {0, 0, 3, 2.44},
        {1, 0, 1, 1840},
        {1, 0, 2, 2043.732},
        {1, 0, 1000, 1549788},
        {0, 10, 2, 11669.85},
        {0, 12, 2000, 1505000 * BigNumber(90.3698)},
        {0, 18, 2, 583492.5},
        {0, 20, 2, 5833612.1418},
        {2, 13, 2, BigNumber(1166.985) * (42320000 - BigNumber(199.2371))},
        {5, 21, 1, BigNumber("3295407616T")}};
    for (const auto& [island, item, stage, price] : cases)
        EXPECT_EQ(Item(island, item).BuildCosts().at(stage - 1), price) << island << ", " << item << ", " << stage;

    // The sum covers all the item's stages, so it also catches an error at a stage the table above
    // does not name.
    const Amounts& first = Item(0, 0).BuildCosts();
    EXPECT_EQ(std::accumulate(first.begin(), first.end(), BigNumber::ZERO), 286451.22);
}

TEST_F(GameDesignTest, SixIslandsScaleOneTable) {
    Amounts prices;
    std::size_t stages = 0;
    for (const auto& island : GameDesign::BUILD_SETS()) {
        // Prices has one entry per island already visited, so its size is the position of this
        // one: ids must equal positions, which lookup by index relies on.
        EXPECT_EQ(island->Id(), std::ssize(prices));
        prices.push_back(island->PriceCash());
        for (const auto& item : island->Items())
            stages += item->BuildCosts().size();
    }
    EXPECT_EQ(prices, (Amounts{0, 1e9, 1e12, 1e15, 1e18, 1e21}));
    // Six islands with 69,500 stages each.
    EXPECT_EQ(stages, 417'000U);
    // Item 13 starts at 14, and island 2 multiplies it by 846400, which is 920 squared; 920 is
    // also the factor in island 1's first price.
    EXPECT_EQ(Item(2, 13).Production(), 14 * 846400);
    EXPECT_EQ(Item(2, 13).UpgradeCosts(), (Amounts{1.5e16, 5e16, 0, 5e16, 1.5e17, 0}));
}

TEST_F(GameDesignTest, ItemsRequireEarlierItemsOfTheirOwnIsland) {
    using Needs = std::vector<std::pair<int, int>>;
    const auto needs = [](int island, int id) {
        Needs result;
        for (const auto& [item, stages] : Item(island, id).Requirements()) {
            // Compares addresses: a requirement must point to the item of the same island, not to
            // its equal on another one.
            EXPECT_EQ(item, &Item(island, item->Id()));
            result.emplace_back(item->Id(), stages);
        }
        return result;
    };
    EXPECT_EQ(needs(0, 0), Needs());
    EXPECT_EQ(needs(0, 1), (Needs{{0, 100}}));
    // The same item needs 200 stages here but 100 on island 0, so requirements are not simply
    // copied between islands.
    EXPECT_EQ(needs(1, 1), (Needs{{0, 200}}));
    EXPECT_EQ(needs(0, 4), (Needs{{1, 700}, {2, 400}, {3, 200}}));
    EXPECT_EQ(needs(0, 5), (Needs{{2, 1500}, {3, 1000}, {4, 500}}));

    // The last item needs each of the 21 before it. The size is read before the new pair is added,
    // so it serves as the id: the first pair is 0 and 1000.
    Needs allComplete;
    for (const int stages : {1000, 2000, 2000, 2500, 2000, 2500, 3000, 4000, 3000, 2500, 4000,
                             4000, 2000, 5000, 4000, 5000, 4000, 3000, 4000, 2000, 4000})
        allComplete.emplace_back(allComplete.size(), stages);
    EXPECT_EQ(needs(3, 21), allComplete);
    EXPECT_EQ(Item(3, 21).RequirementsText(), "All max");
    EXPECT_EQ(Item(3, 20).RequirementsText(), "");
}

TEST_F(GameDesignTest, MetaIsAttachedWholeOrNotAtAll) {
    BuildSetDesignMeta meta{"Coral Cove", std::vector<BuildSetItemMeta>(21)};
    meta.Items[3].Name = "Pier";
    // An island has 22 items, so 21 entries are refused. The name set for item 3 must not have
    // been applied by then, which means the count is checked before anything is written.
    EXPECT_THROW(Island(1).InitializeMeta(meta), Engine::Error);
    EXPECT_FALSE(Island(1).MetaInitialized());
    EXPECT_EQ(Item(1, 3).Name(), "");
    EXPECT_EQ(GameDesign::BuildSetByName(""), nullptr);

    meta.Items.emplace_back();
    Island(1).InitializeMeta(meta);
    EXPECT_EQ(Item(1, 3).Name(), "Pier");
    EXPECT_EQ(GameDesign::BuildSetByName("Coral Cove").get(), &Island(1));
    // Lookup by name is case-sensitive and gives null when nothing matches.
    EXPECT_EQ(GameDesign::BuildSetByName("coral cove"), nullptr);
}

TEST_F(GameDesignTest, IsReplacedOnlyByACompleteDesignAndEndsWithTheGame) {
    // A copy of the list, which keeps the old islands alive. The new ones therefore cannot land on
    // the same addresses and make the comparison after the second build misleading.
    const auto former = GameDesign::BUILD_SETS();
    EXPECT_THROW(Build(21), Engine::ArgumentError);
    EXPECT_EQ(GameDesign::BUILD_SETS(), former);
    Build(22);
    EXPECT_NE(GameDesign::BUILD_SETS().front(), former.front());

    EXPECT_TRUE(GameDesign::BUILD_SETS_INITIALIZED());
    // Replacing the services clears the design and the start production with them, so a new game
    // must set both again.
    game.emplace();
    EXPECT_FALSE(GameDesign::BUILD_SETS_INITIALIZED());
    EXPECT_TRUE(BuildSetDesign::StartProduction().empty());
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Gameplay
