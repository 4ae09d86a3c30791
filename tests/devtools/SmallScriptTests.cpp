/*
 * Exercises small interface scripts in the running workshop, most of them by their timing. `Click`
 * plays two frames after a press whereas `Press` plays none, and several expectations depend on
 * that difference.
 */
#include "devtools/WorkshopTest.h"
#include "engine/host/Host.h"
#include "engine/ui/Slider.h"
#include "ui/framework/OrientationScripts.h"
#include "ui/framework/UILoadingPanel.h"
#include "ui/framework/UIPopup.h"
#include "ui/framework/UiSizeAnimation.h"

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using SmallScripts = WorkshopTest;

TEST_F(SmallScripts, TurningTheScreenIsAnnouncedOnceAndMovesTheBench) {
    Enter();
    int turns = 0;
    ScreenUtils::Instance()->OnScreenOrientationChange.AddListener([&] { ++turns; });
    // The listener sits on the instance that was there before this duplicate. After three frames
    // the reference is expected to be false, so the duplicate must have gone, and the turn must
    // have been counted once.
    const Engine::Ref second = Engine::Scene::Root().CreateChild("Second").Add<ScreenUtils>();
    EXPECT_EQ(game.Node("Open Store").rect.min.y, game.Node("Tools/Build").rect.min.y);

    game.Resize({2880, 1920});
    game.Frames(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(turns, 1);
    EXPECT_GT(game.Node("Bench").rect.min.x, game.Node("Interface").rect.max.x);
    EXPECT_GT(game.Node("Open Store").rect.min.y, game.Node("Tools/Build").rect.min.y);
    EXPECT_NEAR(game.Node("Counters/Leaf").rect.Size().x, 40 * 2 * 2, 0.1);
}

TEST_F(SmallScripts, BreathingGoesOnUntilItIsBackAtRest) {
    Enter();
    auto& breath = Engine::Scene::Root().CreateChild("Breath").Add<UI::Animations::UiSizeAnimation>();
    game.Run(1);
    // Disabling comes one second into the breath. At 1.6 seconds the scale is still 1.5, so the
    // movement has to go on without the component being enabled, and it ends at 1 rather than
    // freezing halfway.
    breath.SetEnabled(false);
    game.Run(0.6);
    EXPECT_NEAR(breath.Transform().LocalScale().x, 1.5, 0.01);
    game.Run(3);
    EXPECT_NEAR(breath.Transform().LocalScale().x, 1, 0.01);
}

TEST_F(SmallScripts, ASecondPressRestartsThePulseAndTheCapFollowsItsButtons) {
    Enter();
    EXPECT_EQ(Engine::Host::Current().TargetFrameRate(), 60);
    const auto& button = game.Node("30 fps").object->Transform();
    Click("30 fps");
    EXPECT_NE(button.LocalScale().x, 1);
    // No frame passes here, so the scale read next is the one the restart itself has set. With
    // `Click`, two frames of the new pulse would already have moved it away from 1.
    Press("30 fps");
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
    EXPECT_EQ(Engine::Host::Current().TargetFrameRate(), 30);
}

TEST_F(SmallScripts, ShowingTheLoadingPanelCallsOffADelayedHide) {
    Enter();
    auto& panel = game.Find<UILoadingPanel>();
    panel.HideAllLoadingAfterDelay();
    game.Run(0.5);
    panel.ShowGeneralLoading();
    panel.SetProgress(0.5f, false);
    panel.SetProgress(1, true);
    game.Frames(1);
    // One frame covers 5/60 of the way from 0.5 to 1, which gives about 0.5417. The first call
    // sets 0.5 at once, and the second starts the gradual move.
    EXPECT_NEAR(game.Find<Engine::Slider>("General/Bar").Value(), 0.5 + 0.5 * 5 / 60, 0.001);
    game.Run(2);
    EXPECT_TRUE(game.IsShown("General"));
}

TEST_F(SmallScripts, APopupsCallbackMayShowTheNextMessage) {
    Enter();
    auto& popup = game.Find<UIPopup>();
    // `Show` is called from inside the callback that the popup is still running. The text is
    // captured by value, so it lives in that callback, and a popup that destroyed the callback
    // before using the text would lose it.
    popup.Show("First", [&popup, next = std::string("Second")] { popup.Show(next); });
    Click("Notice/Window/OK");
    EXPECT_EQ(game.Text("Notice/Window/Text"), "Second");
    Click("Notice/Window/OK");
    EXPECT_FALSE(game.IsShown("Notice"));
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
