/*
 * Switches between small islands written to a temporary folder and looks at what then stands under
 * the scene's root. A new island has to be complete before the old one goes, and a switch that
 * fails or is ignored must leave the old one in place. The last test asks the package manager for
 * a component directly, without a switch.
 */
#include "driver/GameTest.h"
#include "services/download/AppPause.h"
#include "services/download/ContentPackageDownloadManager.h"
#include "services/download/IslandDownloadManager.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Download {
namespace {

using namespace testing;

/// A scene with the two managers, two good islands and two that are broken.
struct SmallContent {
    // Only island A has an AppPause, which the last test relies on. Island C names a component
    // that does not exist, and D refers to an object that is not there. The folder of level_4 is
    // never written, and level_5 is not in the list at all.
    SmallContent() {
        std::filesystem::copy(Testing::SourceFolder() / "content/backend", content.Path() / "backend",
                              std::filesystem::copy_options::recursive);
        content.Write("islands/a/island.yaml", "{name: A, children: [islands/a/hut.yaml], AppPause: {}}");
        content.Write("islands/a/hut.yaml", "{name: Hut}");
        content.Write("islands/b/island.yaml", "{name: B}");
        content.Write("islands/unreadable/island.yaml", "{name: C, NoSuchComponent: {}}");
        content.Write("islands/dangling/island.yaml", "{name: D, IslandDownloadManager: {progressDisplay: Nowhere}}");
        content.Write("scenes/main.yaml", R"(
children:
  - name: Managers
    AnalyticsManager: {}
    IslandDownloadManager: {}
    ContentPackageDownloadManager:
      references:
        - {assetName: level_0, assetReference: islands/a}
        - {assetName: level_1, assetReference: islands/b}
        - {assetName: level_2, assetReference: islands/unreadable}
        - {assetName: level_3, assetReference: islands/dangling}
        - {assetName: level_4, assetReference: islands/absent}
)");
    }

    Testing::TemporaryFolder content;
};

// SmallContent is the first base, so the files are written before GameTest starts a game on them
// and are still there when that game is destroyed.
class IslandSwitchWorkerTest : SmallContent, public Testing::GameTest {
protected:
    IslandSwitchWorkerTest() : GameTest({{.contentFolder = content.Path()}}) { game.Frames(1); }

    void Switch(const std::string& name, ProgressSink progress = {}) {
        game.Await(IslandDownloadManager::Instance().SwitchIsland(name, std::move(progress)));
    }

    // Joins the names without a separator: if both islands stood at once the result would be "AB"
    // or "BA", so a comparison with one name also proves that the other is gone.
    static std::string IslandsInScene() {
        std::string names;
        for (const auto* object : Engine::Scene::Root().Children())
            names += object->Name() == "Managers" ? "" : object->Name();
        return names;
    }
};

TEST_F(IslandSwitchWorkerTest, KeepsTheOldIslandUntilTheNewOneStands) {
    Switch("level_0");
    ASSERT_TRUE(Engine::Scene::Root().Find("A/Hut"));

    std::vector<float> progress;
    Switch("level_1", [&](float fraction) {
        progress.push_back(fraction);
        // Checked at every report, including the last one at 1: the new island may not show, nor
        // the old one leave, while progress is still being told.
        EXPECT_EQ(IslandsInScene(), "A");
    });
    EXPECT_EQ(IslandsInScene(), "B");
    ASSERT_GE(progress.size(), 2);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(IslandSwitchWorkerTest, IgnoresASecondSwitchAndOneToTheIslandShown) {
    const auto first = IslandDownloadManager::Instance().SwitchIsland("level_0");
    // The first switch has not been awaited yet. The second is not queued behind it but comes back
    // already done.
    EXPECT_TRUE(IslandDownloadManager::Instance().SwitchIsland("level_1").IsDone());
    game.Await(first);
    // The reference becomes empty when its object is destroyed, so it tells the same island from a
    // reloaded one with the same name.
    const Engine::Ref<Engine::SceneObject> island = Engine::Scene::Root().Find("A");
    Switch("level_0");
    // Leaves time for a removal that is put off to the next frame.
    game.Frames(1);

    EXPECT_TRUE(island);
    EXPECT_EQ(IslandsInScene(), "A");
    EXPECT_THAT(
        game.TakeLog(),
        IsSupersetOf({Field(&Engine::LogLine::text, "Island switching in progress ignoring request to load: level_1"),
                      Field(&Engine::LogLine::text, "Ignoring request to switch to already loaded island: level_0")}));
}

TEST_F(IslandSwitchWorkerTest, AFailedSwitchChangesNothingAndCanBeRepeated) {
    Switch("level_0");
    for (const char* name : {"", " ", "level_2", "level_3", "level_4", "level_5"})
        EXPECT_THROW(Switch(name), Engine::Error) << name;
    game.Fail("content");
    // This island is sound and fails only because the content cannot be reached. The same switch
    // succeeds below, so a failure must not leave a switch marked as in progress.
    EXPECT_THROW(Switch("level_1"), Engine::Error);
    EXPECT_EQ(IslandsInScene(), "A");

    game.Fail("content", false);
    Switch("level_1");
    EXPECT_EQ(IslandsInScene(), "B");
}

TEST_F(IslandSwitchWorkerTest, HandsOutAPackagesComponentWithoutWakingIt) {
    DownloadManager& manager = DownloadManager::Instance();
    EXPECT_EQ(game.Await(manager.GetPrefabRequiredDownloadSize("level_0")), 0);
    // Island B loads but has no such component, which gives an empty result and not an exception.
    EXPECT_FALSE(game.Await(manager.DownloadAsync<Pause::AppPause>("level_1", {})));
    const auto component = game.Await(manager.DownloadAsync<Pause::AppPause>("level_0", {}));
    ASSERT_TRUE(component);
    EXPECT_FALSE(component->IsActiveAndEnabled());

    game.Await(manager.UnloadAsync("level_0"));
    game.Frames(1);
    EXPECT_FALSE(component);
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Download
