/*
 * Checks clip playback and the animator's state machine on small scenes written in YAML, with time
 * moved on by hand. A Diary component on the animated object adds a character for each event or
 * state change that reaches it. Comparing its text therefore checks which calls came and in what
 * order.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

namespace QuillmereGames::Fernhollow::Engine {
namespace {

struct Diary : StateBehaviour {
    // Lets the clips below reach Write by name, as in "call: Write".
    static void Describe(Fields<Diary>& fields) { ACTIONS(Write); }
    void Write(const std::string& word) { text += word; }
    void OnStateEnter() override { text += "<"; }
    void OnStateExit() override { text += ">"; }
    std::string text;
};

COMPONENT(Diary);

using Clips = Testing::EngineTest;

TEST_F(Clips, MoveFromTheAuthoredPoseAndPassEachEventOncePerLap) {
    SceneObject& mill = Create(R"(
        Diary: {}
        ClipPlayer:
          clip:
            loop: true
            tracks: [{object: Sails, position: {0: 0, 0.1: [0, 10, 0]}}]
            events: [{time: 0.1, call: Write, text: z}, {time: 0, call: Write, text: a}]
        children: [{name: Sails, position: [1, 2, 3]}])");
    Transform& sails = mill.Find("Sails")->Transform();
    sails.SetLocalScale(Vec3(2));
    // A lap lasts 0.1, so the two frames cover two laps and 0.06 of a third: a and z twice, then
    // one more a. At 0.6 of the lap the sails are 6 above their authored 2, at 8.
    application->Frame(0.25);
    application->Frame(0.01);
    EXPECT_EQ(mill.Require<Diary>().text, "azaza");
    EXPECT_NEAR(sails.LocalPosition().y, 8, 0.001f);

    // The clip has no scale track, so Rewind puts back the position and must leave this scale
    // alone.
    sails.SetLocalScale(Vec3(3));
    mill.Require<ClipPlayer>().Rewind();
    EXPECT_EQ(sails.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(sails.LocalScale(), Vec3(3));
}

TEST_F(Clips, AnAnimatorKeepsTriggersUntilUsedBlendsAndTellsBehaviours) {
    SceneObject& sheep = Create(R"(
        Diary: {}
        Animator:
          blend: 0.5
          states:
            - {name: Asleep, triggers: {wake: Up}}
            - {name: Up, triggers: {bow: Bow}, clip: {tracks: [{position: {0: [0, 4, 0]}}]}}
            - {name: Bow, next: Asleep, behaviours: [.], clip: {length: 1}})");
    Animator& animator = sheep.Require<Animator>();
    Frames(1);
    animator.SetTrigger("wake");
    // Half of the 0.5 blend has passed, so the sheep is halfway to 4.
    Run(0.25);
    EXPECT_NEAR(sheep.Transform().LocalPosition().y, 2, 0.01f);

    animator.SetTrigger("bow");
    // Bow has no use for this trigger. It is kept until Bow ends after 1 second and Asleep takes
    // it, which leads straight on to Up.
    animator.SetTrigger("wake");
    Run(0.9);
    EXPECT_EQ(sheep.Require<Diary>().text, "<");
    EXPECT_EQ(sheep.Transform().LocalPosition().y, 0);
    Run(1);
    EXPECT_EQ(sheep.Require<Diary>().text, "<>");
    EXPECT_EQ(animator.StateName(), "Up");

    animator.SetTrigger("wake");
    // Rebind also drops the waiting trigger; otherwise the sheep would be Up again a second later.
    animator.Rebind();
    EXPECT_EQ(sheep.Transform().LocalPosition().y, 0);
    Run(1);
    EXPECT_EQ(animator.StateName(), "Asleep");
    EXPECT_THROW(animator.SetTrigger("fly"), ArgumentError);
}

TEST_F(Clips, MistakesFailTheLoad) {
    for (const char* yaml :
         {"Animator: {}", "Animator: {states: [{name: A, next: B}]}",
          "Animator: {states: [{name: A, triggers: {go: B}}]}", "ClipPlayer: {clip: {loop: true}}",
          "ClipPlayer: {clip: {tracks: [{object: Tail}]}}", "ClipPlayer: {clip: {events: [{call: Sing}]}}"})
        EXPECT_THROW(Create(yaml), ContentError) << yaml;
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
