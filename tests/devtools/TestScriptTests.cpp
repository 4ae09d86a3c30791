/*
 * Plays the development scripts that sit in the workshop scene: the bootstrap that prepares a save
 * and the crystals, a card of small trials, and a gradient that moves with time. The bootstrap
 * tests begin before the tutorial is passed, and the others call `Enter` first.
 */
#include "devtools/UIDebug.h"
#include "devtools/VisualTestScripts.h"
#include "devtools/WorkshopTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "platform/Preferences.h"

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using TestScriptsTest = WorkshopTest;
using Engine::RectTransform;

TEST_F(TestScriptsTest, TheBootstrapLoadsASaveAndSetsTheCrystalsAtEveryStart) {
    WaitForTutorial();
    EXPECT_EQ(Crystals().Balance(), 500);
    // A balance other than 500 is left behind, so that finding 500 after the restart proves that
    // the bootstrap has set it again. The stage built in the next line has to survive, as the
    // restart keeps the data folder.
    Crystals().SetCrystals(3);
    Build(0, 2);

    game.Restart();
    game.RunUntil([] { return Crystals().Initialized(); });
    // The balance is read one frame after the crystals report that they are initialized, which
    // leaves the bootstrap a frame to set it.
    game.Frames(1);
    EXPECT_EQ(Crystals().Balance(), 500);
    EXPECT_EQ(Built(0), 2);
}

TEST_F(TestScriptsTest, TheBootstrapStopsAtAFailedDownloadAndLogsIt) {
    // This has to precede the first frame, because that frame loads the scene.
    game.Fail("web");
    game.Run(3);
    EXPECT_THAT(game.TakeErrors(),
                ::testing::Contains(::testing::HasSubstr("Could not locate appropriate construction json.")));
    EXPECT_FALSE(Save().Initialized());
    EXPECT_FALSE(Crystals().Initialized());
}

TEST_F(TestScriptsTest, EachDoesItsTrial) {
    Enter();
    game.Run(2.5);
    EXPECT_THAT(game.TakeLog(), ::testing::Contains(::testing::Field(&Engine::LogLine::text, "Read pref: ")));
    EXPECT_EQ(Engine::Service<Platform::Preferences>().Find("TEST"), "");
    // Inactive objects are searched too, so a log that was merely hidden would not pass.
    EXPECT_EQ(Engine::Scene::Find<DevTools::UIDebugLog>(Engine::Search::IncludeInactive), nullptr);

    const Engine::Rect card = game.Find<RectTransform>("Test Scripts").WorldRect();
    const Engine::Rect corner = game.Find<RectTransform>("Min Point").WorldRect();
    EXPECT_NEAR(corner.min.x, card.min.x, 0.01);
    EXPECT_NEAR(corner.max.y, card.max.y, 0.01);
    // The length is that of the card's diagonal after 24 is taken off both width and height: a
    // card of 54 by 64 would give 30 by 40, and so 50.
    EXPECT_NEAR(std::stof(game.Text("Distance")), glm::length(card.Size() - 24.0f), 0.01);
    EXPECT_EQ(game.Find<RectTransform>("Splash Zone").Size(), Engine::Vec2(36));

    game.Find<Engine::Slider>("Test Scripts/Height").SetValue(0.25f);
    EXPECT_EQ(game.Text("Height/Value"), "0.25");
}

TEST_F(TestScriptsTest, TheGradientRestsAtTheTopAndComesBackDown) {
    Enter();
    const auto& gradient = game.Find<DevTools::TestGradient>();
    game.RunUntil([&] { return gradient.Value() == 1; });
    game.Run(1.9);
    EXPECT_EQ(gradient.Value(), 1);
    // Three seconds after the top was reached the value is 0.7. It was still 1 at 1.9 seconds, so
    // the whole drop of 0.3 falls within the last 1.1.
    game.Run(1.1);
    EXPECT_NEAR(gradient.Value(), 0.7, 0.02);
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
