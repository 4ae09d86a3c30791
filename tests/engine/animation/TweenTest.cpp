/*
 * Checks easing curves on their own, then tweens that run on a scene object and a panel while
 * frames are stepped. Completion callbacks append a letter to a shared string, so its content
 * shows which of them ran and in what order. Most cases interrupt a tween partway and compare the
 * value it stopped at.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Reader.h"
#include "support/EngineTest.h"

namespace QuillmereGames::Fernhollow::Engine {
namespace {

struct Panel : Component {
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    float alpha = 0;
};

class Tweens : public Testing::EngineTest {
protected:
    // The callback refers to the fixture, so it must not run after the test has ended.
    Tween::Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    SceneObject& object = Create("{name: Box, position: [1, 2, 3]}");
    Ref<Panel> panel = object.Add<Panel>();
    std::string notes;
};

TEST(Curves, EasingsAreContinuousAndEndWhereTheyShould) {
    // Relies on Shake being the last easing; one declared after it would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::Shake); ++i) {
        const Curve curve(static_cast<Ease>(i));
        for (int step = 0; step < 2000; ++step)
            ASSERT_NEAR(curve.Evaluate(step / 2000.0f), curve.Evaluate((step + 1) / 2000.0f), 0.04f) << i;
        EXPECT_EQ(curve.Evaluate(-1), 0);
        // A shake comes back to where it began, while the other easings end at 1.
        EXPECT_EQ(curve.Evaluate(1), static_cast<Ease>(i) == Ease::Shake ? 0 : 1);
    }
    EXPECT_GT(Curve(Ease::OutBack).Evaluate(0.6f), 1.05f);
}

TEST(Curves, AuthoredKeysAreHitAndNeverOvershot) {
    const auto read = [](const char* yaml) { return Read<Curve>(Node::Parse(yaml, "curve.yaml")); };
    // Key times are taken as written, not scaled to 1: 0.5 is a quarter of the way to the key at
    // 2.
    EXPECT_FLOAT_EQ(read("[[0, 0], [2, 1]]").Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(read("inCubic").Evaluate(0.5f), 0.125f);

    const Curve punch = read("[[0, 0], [0.1, 0.9], [0.6, 1], [1, 0]]");
    EXPECT_FLOAT_EQ(punch.Evaluate(0.1f), 0.9f);
    // Allows values from 0 to 1, and also samples just outside the first and last keys.
    for (float t = -0.1f; t < 1.1f; t += 0.01f)
        EXPECT_NEAR(punch.Evaluate(t), 0.5f, 0.50001f) << t;
    EXPECT_THROW(read("[[1, 0], [1, 1]]"), ContentError);
    EXPECT_THROW(read("[]"), ContentError);
}

TEST_F(Tweens, StartFromTheValueAfterTheDelayAndLeaveOtherAxesAlone) {
    const Tween tween = Tween::MoveAnchoredY(object, 20, 1).SetDelay(0.5f).OnComplete(Note('a'));
    Run(0.25);
    // Still within the delay, so the tween starts from y 10 and is halfway to 20, at 15, half a
    // second after the delay. Being inactive does not stop it.
    object.Transform().SetLocalPosition({5, 10, 3});
    object.SetActive(false);
    Run(0.75);
    EXPECT_NEAR(object.Transform().LocalPosition().y, 15, 0.01f);
    EXPECT_TRUE(tween.IsRunning());
    Run(0.5);
    EXPECT_EQ(object.Transform().LocalPosition(), Vec3(5, 20, 3));
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(notes, "a");
}

TEST_F(Tweens, CancellingOrDestroyingSkipsTheCallback) {
    SceneObject& doomed = Create("name: Doomed");
    SceneObject& bystander = Create("name: Bystander");
    const Tween scale = Tween::Scale(bystander, 3, 1).OnComplete(Note('a'));
    Tween::Alpha(panel, 1, 1).OnComplete(Note('b'));
    Tween::Sequence(doomed).Append(Tween::MoveY(bystander, 10, 1)).AppendCall(Note('c'));
    // Only the callback tied to the doomed object is dropped; the rotation itself finishes and
    // calls e. A turn of -450 is one full turn and -90.
    Tween::Rotate(bystander, {0, 0, 1}, -450, 1).OnComplete(&doomed, Note('d')).OnComplete(Note('e'));
    Run(0.5);
    scale.Cancel();
    Tween::CancelAll(object);
    // The sequence belongs to the doomed object, so its move of the bystander stops halfway, at 5.
    doomed.Destroy();
    Run(1);
    EXPECT_EQ(notes, "e");
    EXPECT_NEAR(panel->alpha, 0.5f, 0.01f);
    EXPECT_NEAR(bystander.Transform().LocalScale().x, 2, 0.01f);
    EXPECT_NEAR(bystander.Transform().Position().y, 5, 0.2f);
    EXPECT_NEAR(bystander.Transform().LocalEuler().z, -90, 0.01f);
}

TEST_F(Tweens, ANewFadeReplacesTheOldOneEvenInItsLastFrame) {
    Tween::Alpha(panel, 1, 0.5f).OnComplete(Note('a'));
    // Half a second is 30 frames, so the first fade is one frame short of its end when it is
    // replaced.
    Frames(29);
    Tween::Alpha(panel, 0, 0.1f).OnComplete(Note('b'));
    Run(1);
    EXPECT_EQ(panel->alpha, 0);
    EXPECT_EQ(notes, "b");
}

TEST_F(Tweens, SequencesCarryTimeOverAndStopWithAStep) {
    const auto play = [&] {
        return Tween::Sequence(panel)
            .Append(Tween::MoveY(object, 4, 0.1f))
            .AppendWait(0.1f)
            .AppendCall(Note('a'))
            .Append(Tween::MoveY(object, 0, 0.2f))
            .OnComplete(Note('b'));
    };
    play();
    // One long frame passes through the first move and the wait, and uses the remaining 0.1 on the
    // second move, which is then halfway from 4 to 0.
    application->Frame(0.3);
    EXPECT_NEAR(object.Transform().Position().y, 2, 0.001f);
    application->Frame(0.1);
    EXPECT_EQ(notes, "ab");

    const Tween again = play();
    Frames(1);
    // Replaces the move that the sequence is waiting for, which ends the whole sequence without
    // its callbacks.
    Tween::Move(object, Vec3(9), 0);
    Run(1);
    EXPECT_FALSE(again.IsRunning());
    EXPECT_EQ(object.Transform().Position(), Vec3(9));
    EXPECT_EQ(notes, "ab");
}

TEST_F(Tweens, AFailingUpdateIsLoggedOnceAndTheOthersGoOn) {
    // The first exception ends this tween, so there is one error line and no a.
    Tween::Value(object, 0, 1, 1, [](float) { throw Error("broken"); }).OnComplete(Note('a'));
    Tween::Alpha(panel, 1, 0.1f).OnComplete([&] { Tween::Scale(object, 2, 0.1f).OnComplete(Note('b')); });
    Run(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(notes, "b");
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
