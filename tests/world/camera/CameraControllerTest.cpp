/*
 * Moves a camera between its home view and items in the scene, and checks where it is at chosen
 * moments. The fixture creates the camera before the controller, which logs an error when it finds
 * none. A flight takes about half a second, so a run of 0.25 ends in the middle of one and a run
 * of 0.6 after it.
 */
#include "world/camera/CameraController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "world/camera/CoroutineAnimations.h"
#include "world/camera/CustomCameraPosition.h"

#include <glm/geometric.hpp>

namespace QuillmereGames::Fernhollow::CameraControls {

namespace {

using Engine::Vec3;

class CameraFocus : public Testing::EngineTest {
protected:
    // Must equal the position in the camera's description below, since tests take it for the view
    // to return to.
    static constexpr Vec3 HOME{0, 40, 50};

    float DistanceTo(Vec3 point) const { return glm::distance(camera.Position(), point); }

    Engine::Transform& camera = Create("{position: [0, 40, 50], rotation: [-38, 0, 0], Camera: {}}").Transform();
    CameraController& controller = Create("CameraController: {}").Require<CameraController>();
    // Its camera position is 10 units from home along x alone, so the distance from home shows how
    // far a flight has come.
    Engine::SceneObject& well = Create("children: [{position: [10, 40, 50], CustomCameraPosition: {}}]");
};

TEST_F(CameraFocus, FramesAllOfAnItemsRenderers) {
    Engine::SceneObject& barn = Create(R"(children: [
        {position: [1, 0, 0], MeshRenderer: {}}, {position: [4, 4, 0], MeshRenderer: {}, active: false}])");
    controller.SetTarget(barn);
    Run(0.6);
    // The renderers are at (1, 0, 0) and (4, 4, 0), the second of them inactive. Their middle is
    // (2.5, 2, 0), they are 5 apart, and the camera stops one and a half times that far back.
    EXPECT_LT(DistanceTo(Vec3(2.5f, 2, 0) - camera.Forward() * 7.5f), 1e-4f);
}

TEST_F(CameraFocus, ARepeatKeepsTheFlightAndPutsOffTheReturn) {
    controller.SetTarget(well);
    Run(0.25);
    // The flight still arrives 0.55 seconds after the first call, so the repeat has not restarted
    // it. The stay does count from the repeat: at 5.15 seconds the camera is still there, and by
    // 5.85 it is home.
    controller.SetTarget(well);
    Run(0.3);
    EXPECT_EQ(camera.Position(), Vec3(10, 40, 50));
    Run(4.6);
    EXPECT_EQ(camera.Position(), Vec3(10, 40, 50));
    Run(0.7);
    EXPECT_EQ(camera.Position(), HOME);
    // Coming home by itself does not make this the default view; ResetToDefault does.
    EXPECT_FALSE(controller.IsDefaultView());
}

TEST_F(CameraFocus, AnotherItemDuringAFlightIsFlownToFromWhereTheCameraIs) {
    Engine::SceneObject& mill = Create("children: [{position: [-10, 40, 50], CustomCameraPosition: {}}]");
    controller.SetTarget(well);
    Run(0.25);
    const Vec3 halfway = camera.Position();
    controller.SetTarget(mill);
    Frames(1);
    // A flight that began anywhere but at the current position would show as a jump in its first
    // frame.
    EXPECT_LT(DistanceTo(halfway), 1);
    Run(0.6);
    EXPECT_EQ(camera.Position(), Vec3(-10, 40, 50));
}

TEST_F(CameraFocus, ATimedMoveEndsOnlyWhenItsCurveArrives) {
    const Vec3 to{6, 0, 0};
    const Engine::Curve halfway(std::vector<Engine::Vec2>{{0, 0}, {1, 0.5f}});
    const struct {
        float duration;
        Engine::Curve curve;
        Vec3 start;
        int frames;
        Vec3 after;
        // Of a move by 6 in four frames, three frames make 4.5. A move without duration, or of a
        // box already at its goal, ends before any frame passes. A curve that stops at 0.5 holds
        // the box at 3, and the routine goes on running long after its four frames.
        bool running;
    } cases[] = {{0, {}, Vec3(0), 0, to, false},
                 {4 * FRAME, {}, Vec3(0), 3, {4.5f, 0, 0}, true},
                 {4 * FRAME, {}, Vec3(0), 4, to, false},
                 {1, {}, to, 0, to, false},
                 {4 * FRAME, halfway, Vec3(0), 20, {3, 0, 0}, true}};
    for (const auto& [duration, curve, start, frames, after, running] : cases) {
        Engine::SceneObject& box = Create("CustomCameraPosition: {}");
        box.Transform().SetPosition(start);
        // The component serves here merely as something to run the routine on.
        const auto move = box.Require<CustomCameraPosition>().StartRoutine(
            Animations::CoroutineAnimations::MoveRoutine(box, Vec3(0), to, duration, curve));
        Frames(frames);
        EXPECT_LT(glm::distance(box.Transform().Position(), after), 1e-4f) << duration << " " << frames;
        EXPECT_EQ(move.IsRunning(), running) << duration << " " << frames;
    }
}

TEST_F(CameraFocus, ALockStopsFocusingButNotTheWayBack) {
    controller.SetTarget(well);
    Run(0.25);
    controller.SetZoomEnabled(false);
    controller.ResetToDefault();
    controller.SetTarget(well);
    Run(0.25);
    // The way back began about 5 units out. Half its time later 2.5 are left, so neither the lock
    // nor the refused target has disturbed it.
    EXPECT_NEAR(DistanceTo(HOME), 2.5f, 0.01f);
    Run(0.3);
    EXPECT_EQ(camera.Position(), HOME);
    EXPECT_TRUE(controller.IsDefaultView());
}

TEST_F(CameraFocus, TheViewButtonFliesBackFirstAndThenTogglesTheLock) {
    auto& button = Create(R"({Image: {sprite: icons/zoom_out.svg}, Button: {},
        UIViewChangeButton: {zoomOutIcon: icons/zoom_out.svg, zoomLockedIcon: icons/zoom_locked.svg}})")
                       .Require<Engine::Button>();
    const auto unlockedIcon = button.TargetImage()->GetSprite();
    controller.SetTarget(well);
    Run(1);
    // The first click only brings the camera home and leaves zoom enabled; the second locks it,
    // and the third unlocks it again.
    for (const bool enabled : {true, false, true}) {
        button.OnClick.Invoke();
        Run(0.6);
        EXPECT_EQ(camera.Position(), HOME);
        EXPECT_EQ(controller.ZoomEnabled(), enabled);
        EXPECT_EQ(button.TargetImage()->GetSprite() == unlockedIcon, enabled);
    }
}

TEST_F(CameraFocus, AnItemWithNothingToFrameIsAnError) {
    controller.SetTarget(Create("name: Nothing"));
    Run(1);
    EXPECT_EQ(camera.Position(), HOME);
    // The camera has not moved, but the failed request has still ended the default view.
    EXPECT_FALSE(controller.IsDefaultView());
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>{"Can't focus camera on object with no renderer or custom position"});
}

using NoCamera = Testing::EngineTest;

TEST_F(NoCamera, IsAnErrorOfTheController) {
    auto& controller = Create("CameraController: {}").Require<CameraController>();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Main Camera not defined"});
    EXPECT_THROW(controller.CameraTransform(), Engine::NullReferenceError);
}

} // namespace

} // namespace QuillmereGames::Fernhollow::CameraControls
