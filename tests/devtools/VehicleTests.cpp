/*
 * Tests vehicles from the cost of a part up to its look on screen. Some tests work on models made
 * straight from the build sets, while others press the build button and read the materials, the
 * percentage and the picture. Both kinds run inside a started workshop, since the manager and the
 * controllers are found in its scene.
 */
#include "devtools/WorkshopTest.h"
#include "engine/render/MeshRenderer.h"
#include "world/scene/vehicles/ProgressController.h"
#include "world/scene/vehicles/VehicleMaterial.h"
#include "world/scene/vehicles/VehicleMaterialController.h"
#include "world/scene/vehicles/VehicleModelsManager.h"

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Data::VehicleModelsManager;
using Gameplay::GameDesign;

// Enters the workshop in its constructor, so a test body begins with the tutorial done and the
// bench out.
class Vehicle : public WorkshopTest {
protected:
    Vehicle() { Enter(); }

    // Makes a model from the build set at this index; `at` throws for an index outside the list. A
    // test that needs the model in the manager's map puts it there itself.
    static auto ModelOfIsland(int island) {
        return VehicleModelsManager::Instance()->CreateVehicleModel(GameDesign::BUILD_SETS().at(island));
    }
    static Vehicles::VehicleMaterialController& Visuals() { return *Vehicles::ProgressController::Vehicle(); }
};

TEST_F(Vehicle, WithoutAModelItsReadersCope) {
    EXPECT_TRUE(VehicleModelsManager::Instance()->VehicleModels().empty());
    EXPECT_FALSE(game.IsShown("Build/Badge"));
    Visuals().Init(nullptr);
    game.Find<Vehicles::ProgressController>().ResetProgress();
    game.Frames(2);
    EXPECT_EQ(game.Find<Vehicles::ProgressController>().Progress(), 0);
}

TEST_F(Vehicle, APartBuysTheStagesThatTheMoneyCovers) {
    const auto part = ModelOfIsland(0)->Parts().at(3);
    const auto& costs = part->GameDesign().BuildCosts();
    const int last = part->StageCount() - 1;
    // `money` is the budget that goes in, and `price` is what the same variable holds afterwards.
    // From stage 1, a budget of `costs[1] + costs[2]` buys two stages, and one less buys one at
    // `costs[1]`. Too small a budget for even one stage still yields the price of the next. Nine
    // times the last cost buys just the one stage left, and past the end both results are 0.
    const struct {
        int stage;
        BigNumber money;
        int stages;
        BigNumber price;
    } cases[] = {{0, costs[0] - 1, 0, costs[0]},
                 {1, costs[1] + costs[2], 2, costs[1] + costs[2]},
                 {1, costs[1] + costs[2] - 1, 1, costs[1]},
                 {last, costs[last] * 9, 1, costs[last]},
                 {last + 1, 5, 0, 0}};
    // The bindings are copies, because `CalculateBuildAmount` overwrites the money it is given.
    for (auto [stage, money, stages, price] : cases) {
        part->SetStage(stage);
        EXPECT_EQ(part->CalculateBuildAmount(money), stages) << stage;
        EXPECT_EQ(money, price) << stage;
    }

    part->SetStage(last);
    // A hundred stages are asked for but one is left, so one is charged.
    EXPECT_EQ(part->CalculateBuildCost(100), costs[last]);
    // A stage below 0 costs nothing and leaves exactly one error in the log. Taking the errors at
    // the end also shows that the cases above logged none.
    part->SetStage(-1);
    EXPECT_EQ(part->CalculateBuildCost(1), BigNumber(0));
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{" build parts broke."});
}

TEST_F(Vehicle, PartsProduceFinishAndMeetRequirements) {
    const auto model = ModelOfIsland(0);
    auto& part = *model->Parts().front();
    int finishes = 0;
    part.OnPartFinished.AddListener([&] { ++finishes; });
    // Two stages are left from here, so the ten asked for below cannot all count. With upgrade
    // level 6 the expected addition is three times the part's production.
    part.SetStage(part.StageCount() - 2);
    part.UpgradeLevel = 6;
    EXPECT_EQ(part.CalculateAddedProduction(10), part.GameDesign().Production() * 3);
    EXPECT_EQ(model->PartMetRequirements(part), std::vector{true});
    EXPECT_FALSE(model->PartMetRequirements(*model->Parts().back()).front());

    // A stage equal to `StageCount` means finished. The listener hangs on the first part, so
    // finishing the others adds nothing to its count.
    for (const auto& each : model->Parts())
        each->SetStage(each->StageCount());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(part.Progress(), 1);
    EXPECT_TRUE(model->PartMetRequirements(*model->Parts().back()).front());
}

TEST_F(Vehicle, BuildingRevealsAPartWithAGlowThatFades) {
    const auto cab = Visuals().Materials().at(3);
    const auto& renderer = cab->Object().Require<Engine::MeshRenderer>();
    EXPECT_FALSE(renderer.Enabled());
    EXPECT_EQ(game.Text("Percent"), "50%");
    const auto before = game.Picture();

    // The glow is at its full 1 just after the press, before a frame has passed; `Click` would
    // have let it fade for two frames. It must be gone 0.3 seconds later.
    game.Press("Tools/Build");
    EXPECT_TRUE(renderer.Enabled());
    EXPECT_EQ(cab->GlowStrength(), 1);
    EXPECT_EQ(Visuals().Materials().at(4)->BuildProgress(), 0);
    game.Run(0.3);
    EXPECT_EQ(cab->GlowStrength(), 0);

    // Eight more clicks follow the press above, and these nine steps lead from 50% to 100%.
    for (int step = 1; step < 9; ++step)
        Click("Tools/Build");
    EXPECT_EQ(game.Text("Percent"), "100%");
    EXPECT_NE(game.Picture().At(215, 215), before.At(215, 215)) << "the cab is not drawn";
}

TEST_F(Vehicle, TheIndicatorLightsForOneThatIsAffordableAndNotOpen) {
    const auto model = ModelOfIsland(1);
    VehicleModelsManager::Instance()->VehicleModels()[model->BuildSetType()] = model;
    const auto isLit = [&] {
        // The badge gets 1.1 seconds to follow a change, as it need not react in the very next
        // frame.
        game.Run(1.1);
        return game.IsShown("Build/Badge");
    };
    EXPECT_FALSE(isLit());
    // A balance equal to the price is already enough.
    Cash().SetBalance(model->GameDesign().PriceCash());
    EXPECT_TRUE(isLit());
    model->IsOpen = true;
    EXPECT_FALSE(isLit());
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
