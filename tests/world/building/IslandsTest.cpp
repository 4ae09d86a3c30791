/*
 * Plays the real game across its islands and checks their items, what travelling leaves behind and
 * when their animations run. Tests call Begin and then TravelTo, which leaves the build menu open
 * on the island reached. Island looks up the current island anew at each call, since travelling
 * replaces it.
 */
#include "driver/PlayTest.h"
#include "engine/render/MeshRenderer.h"
#include "model/economy/Prestige.h"
#include "preview/IslandSurvey.h"
#include "world/building/BuildProgressController.h"
#include "world/scene/MiniGameAnimator.h"
#include "world/scene/MiniGameDrivers.h"

#include <set>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Engine::Scene;
using Engine::Search;
using Gameplay::GameDesign;

constexpr int ISLANDS = 6;

class Islands : public PlayTest {
protected:
    void TravelTo(int island) {
        game.Await(Menus().SwitchLevel(island));
        // Set before the menu is shown, so that the menu opens on the island just reached.
        Save().Levels().OpenedBuildSet = island;
        Menus().ShowBuildMenu();
        game.Run(0.5);
    }

    static Engine::SceneObject& Island() { return Scene::Find<Building::BuildProgressController>()->Object(); }

    /// Whether the first animated part of the island changes its pose within a few seconds.
    bool Moves() {
        // Inactive parts are searched too, so an animated part that is still hidden counts as one
        // that does not move.
        const auto* part = Island().GetInChildren<MiniGame::MiniGameAnimator>(Search::IncludeInactive);
        const auto poses = [&] {
            std::vector<Engine::Mat4> all;
            for (const auto* mesh : part->Object().GetAllInChildren<Engine::MeshRenderer>(Search::IncludeInactive))
                all.push_back(mesh->Transform().WorldMatrix());
            return all;
        };
        // Gives a change just made two seconds to take effect; only then are the poses taken, 0.7
        // seconds apart.
        game.Run(2);
        const auto before = poses();
        game.Run(0.7);
        return poses() != before;
    }

    /// Completes every item but those that raise a prompt.
    static void Complete(int island) {
        // Stops at item 20, so item 21, the last of the 22, stays unbuilt on each island. Items 6
        // and 10 are left out on the first island alone.
        for (int item = 0; item < 21; ++item)
            if (island > 0 || (item != 6 && item != 10))
                Build(item, 9999, island);
    }
};

TEST_F(Islands, EachHasTwentyTwoDistinctItemsThatStandClearOnItsGround) {
    Begin();
    std::set<std::string> titles;
    for (int island = 0; island < ISLANDS; ++island) {
        TravelTo(island);
        std::set<std::string> names;
        // Icons and scene objects are compared by address. Two items that share one would leave 21
        // entries in the set and fail the count of 22.
        std::set<const void*> icons, objects;
        for (const auto& item : GameDesign::BUILD_SETS()[island]->Items()) {
            ASSERT_TRUE(item->Icon() && item->SceneItem()) << item->Name();
            names.insert(item->Name());
            icons.insert(item->Icon().get());
            objects.insert(item->SceneItem().Get());
        }
        titles.insert(GameDesign::BUILD_SETS()[island]->Name());
        EXPECT_THAT((std::vector{names.size(), icons.size(), objects.size()}), ::testing::Each(22u)) << island;
        EXPECT_THAT(Preview::SurveyIsland(Island()), ::testing::IsEmpty()) << island;
    }
    EXPECT_EQ(std::ssize(titles), ISLANDS);
}

TEST_F(Islands, TravellingBackAndForthLeavesNothingBehind) {
    Begin();
    std::vector<size_t> counts;
    for (int round = 0; round < 2; ++round) {
        // Each round ends on island 0, so both counts describe the same place. The first round has
        // already visited every island, and a component left over from the second would raise its
        // count.
        for (int island = ISLANDS - 1; island >= 0; --island)
            TravelTo(island);
        counts.push_back(Scene::FindAll<Engine::Component>(Search::IncludeInactive).size());
    }
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_EQ(Scene::FindAll<Building::BuildProgressController>(Search::IncludeInactive).size(), 1u);
}

TEST_F(Islands, EachComesAliveWithItsItemsAndAHeldAnimationStopsAtAPrestige) {
    Begin();
    // Counting down leaves the game on island 0, completed and moving, which is the state the
    // prestige below has to stop.
    for (int island = ISLANDS - 1; island >= 0; --island) {
        TravelTo(island);
        EXPECT_FALSE(Moves()) << island;
        Complete(island);
        EXPECT_TRUE(Moves()) << island;
    }
    ASSERT_TRUE(Gameplay::Prestige::Apply());
    EXPECT_FALSE(Moves());
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
