/*
 * Builds one island with a fault of each kind and checks that the survey reports them in the order
 * of the items.
 */
#include "preview/IslandSurvey.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Preview {
namespace {

using IslandSurvey = Testing::EngineTest;
using testing::StartsWith;

TEST_F(IslandSurvey, NamesEachItemThatStandsBadly) {
    const Engine::SceneObject& island = Create(R"(
prefab: prefabs/world/Island.yaml
with: {ground: [{box: [20, 2, 20], y: -2}], scenery: [{box: 1, at: [0, -8]}]}
children:
  - {prefab: prefabs/world/Item.yaml, with: {title: Hut, model: [{box: 2}]}}
  - {prefab: prefabs/world/Item.yaml, with: {title: Boat, model: [{box: 2}], at: [14, -1.2, 0]}}
  - {prefab: prefabs/world/Item.yaml, with: {title: Shed, model: [{box: 2}], at: [1, 0, 1]}}
  - {prefab: prefabs/world/Item.yaml, with: {title: Kite, model: [{box: 2}], at: [5, 0.5, 5]}}
  - {prefab: prefabs/world/Item.yaml, with: {title: Inn, model: [{box: 2}], at: [-10, 0, 0]}}
  - {prefab: prefabs/world/Item.yaml, with: {title: Mine, model: [{box: 1}], at: [-5, -2, 5]}}
  - {prefab: prefabs/world/Item.yaml, with: {title: Well, model: [{box: 2}], at: [0, 0, -7]}}
  - {prefab: prefabs/world/Item.yaml, with: {title: Ghost}}
)");
    // The ground's top is at 0 and reaches 10 to each side. Shed spans 0 to 2 and so cuts into
    // Hut's -1 to 1; Inn spans -11 to -9, across the edge; Mine ends at -1, below the top. Boat
    // lies wholly beyond the ground and must not be named, which ElementsAre checks by allowing no
    // further entry.
    EXPECT_THAT(SurveyIsland(island),
                testing::ElementsAre(StartsWith("Shed overlaps Hut"), "Kite floats", "Inn hangs over an edge",
                                     "Mine is buried", StartsWith("Well overlaps the scenery"), "Ghost has no model"));
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Preview
