/*
 * Tries out small scene scripts one by one: snow and colours, blinking, clip callbacks, timers,
 * progress displays and placement. Each test describes its objects in YAML, lets frames or seconds
 * pass and reads the result from the scene. Most expected values follow from the numbers in that
 * description, so the two have to be changed together.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sky.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "world/scene/AnimatorListener.h"
#include "world/scene/BinaryObject.h"
#include "world/scene/LifetimeScripts.h"
#include "world/scene/MotionScripts.h"
#include "world/scene/SceneEnvironment.h"
#include "world/scene/SimpleEmitObject.h"
#include "world/scene/UIRepeatFiller.h"

namespace QuillmereGames::Fernhollow {

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vec3;

using SceneScripts = Testing::EngineTest;

TEST_F(SceneScripts, SnowPaintsOnlyItsOwnIslandAndCanBeCleared) {
    SceneObject& island = Create(R"(
        Sky: {material: {shader: shaders/sky.glsl, _Tint: 0000FF}}
        SceneEnvironment: {groundRenderer: Ground, particleSystems: [Snow]}
        SnowFallingDemo: {skyColor: black, groundColor: FF0000, particleSettings: {size: 2}}
        children: [{name: Ground, MeshRenderer: {}}, {name: Rock, MeshRenderer: {}}, prefabs/world/Snow.yaml])");
    const auto sky = [] { return Engine::Sky::Current()->GetMaterial()->GetColor("_Tint"); };
    const auto paint = [&](const char* name) {
        return island.Find(name)->Require<Engine::MeshRenderer>().Materials().front()->GetColor("_Color");
    };
    EXPECT_FALSE(island.Find("Snow")->ActiveSelf());
    // The demo applies its colours and switches the snow on within the first frame; until then the
    // snow is inactive.
    Frames(1);
    EXPECT_EQ(sky(), (Color{0, 0, 0}));
    EXPECT_EQ(paint("Ground"), (Color{1, 0, 0}));
    // Rock belongs to the same island but is not the ground renderer, so it keeps the default
    // colour.
    EXPECT_EQ(paint("Rock"), Color());
    ASSERT_TRUE(island.GetInChildren<Engine::ParticleSystem>());
    EXPECT_EQ(island.GetInChildren<Engine::ParticleSystem>()->StartSizeMultiplier(), 2);

    Scene::SceneEnvironment::Instance()->ClearColorSettings();
    Scene::SceneEnvironment::Instance()->EnableParticleSystem(Scene::Particles::None, {});
    // Clearing brings back the blue tint the sky's own material had before the demo, not a default
    // colour.
    EXPECT_EQ(sky(), (Color{0, 0, 1}));
    EXPECT_EQ(paint("Ground"), Color());
    EXPECT_FALSE(island.Find("Snow")->ActiveSelf());
}

TEST_F(SceneScripts, AMaterialWithoutAColourReadsMagentaAndSaysSo) {
    // Works on a copy, so the material loaded from the file is not the one being written to.
    Engine::Material part(*Engine::Material::FromFile("materials/vehicle_part.yaml"));
    EXPECT_EQ(Scene::SceneEnvironment::GetMaterialColor(part), (Color{1, 0, 1, 1}));
    Scene::SceneEnvironment::SetMaterialColor(part, Color{0, 0, 0});
    const std::string error =
        "Shader Quillmere Games/Vehicle Part on material " + part.Name() + " does not have standard color property.";
    // One error comes from reading the colour and one from setting it.
    EXPECT_EQ(TakeErrors(), (std::vector{error, error}));
}

TEST_F(SceneScripts, EyesBlinkOnTimeAndAreNeverLeftShut) {
    SceneObject& eyes = Create("{MeshRenderer: {material: {shader: shaders/eye.glsl}}, Blinker: {}}");
    const auto material = eyes.Require<Engine::MeshRenderer>().SharedMaterial();
    const auto lids = [&] { return material->GetFloat("_EyeLidValue"); };
    // The wait before a blink is not measured; sampling starts at the first frame in which the
    // lids move.
    RunUntil([&] { return lids() > 0; });
    // Taken every 0.1 seconds: the lids close by about a quarter per step, stay shut for a moment
    // and open at the same pace. The tolerance covers the first frame's movement, which has
    // already happened when sampling starts.
    for (const float expected : {0.3f, 0.55f, 0.8f, 1.0f, 1.0f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
        Run(0.1);
        EXPECT_NEAR(lids(), expected, 0.07f);
    }
    RunUntil([&] { return lids() == 1; });
    // Destroyed while fully shut. The material is shared and outlives the object, so the lids have
    // to be opened again on the way out.
    eyes.Destroy();
    Frames(1);
    EXPECT_EQ(lids(), 0);
}

TEST_F(SceneScripts, ClipCallbacksFireAtEachEndOncePerRegistration) {
    using Listener = Animations::AnimatorListener;
    auto& listener = Create("{AnimatorListener: {}, Animator: {states: [{name: Hop, clip: {loop: true, length: 1}}]}}")
                         .Require<Listener>();
    std::string heard;
    // The mark is captured by value because the parameter is gone by the time the callback runs.
    const auto note = [&](char mark) { return std::make_shared<std::function<void()>>([&, mark] { heard += mark; }); };
    const Listener::Callback finished = note('>');
    listener.AddAnimationFinishedCallback("Hop", finished);
    listener.AddAnimationFinishedCallback("Hop", finished);
    listener.AddAnimationStartedCallback("Hop", note('<'));
    Run(1.5);
    // Takes away one of the two registrations, so the callback is still heard once per end.
    listener.RemoveAnimationFinishedCallback(*listener.Animator().FindClip("Hop"), finished);
    Run(1);
    // The start gives <, the end of the first loop >> for the two registrations, followed by < for
    // the next loop. After the removal, the second loop ends with a single > and another <
    // follows.
    EXPECT_EQ(heard, "<>><><");
    EXPECT_THROW(listener.AddAnimationStartedCallback("Skip", finished), Engine::ArgumentError);
}

TEST_F(SceneScripts, AClipStartsOverWithEachActivation) {
    SceneObject& kite = Create(R"({AnimationPlayOnEnable: {}, AnimationRewindOnDisable: {},
        ClipPlayer: {autoplay: false, clip: {tracks: [{position: {0: 0, 1: [0, 4, 0]}}]}}})");
    Run(2);
    EXPECT_EQ(kite.Transform().Position().y, 4);
    kite.SetActive(false);
    // Read without a frame in between: the rewind happens during deactivation itself.
    EXPECT_EQ(kite.Transform().Position().y, 0);
    kite.SetActive(true);
    // Half of a one-second clip that rises by 4 gives a height of 2; going on from the old end
    // would give 4.
    Run(0.5);
    EXPECT_NEAR(kite.Transform().Position().y, 2, 0.1f);
}

TEST_F(SceneScripts, TimersEndTheirObjects) {
    const Ref<SceneObject> timed = Create("DestroyAfterSeconds: {seconds: 1}");
    const Ref<SceneObject> animated = Create("{DestroyAfterAnimation: {}, ClipPlayer: {clip: {length: 1}}}");
    const Ref<SceneObject> icon = Create("BoostIconAnimation: {}");
    SceneObject& toast = Create("{DisableAfterSeconds: {seconds: 1}, children: [{name: A, SetInactiveOnDisable: {}}]}");
    icon->Require<BoostIconAnimation>().Init({10, 0, 0}, 1, {});
    // Its timer has to run on while it is inactive, as it is expected to be gone with the others.
    timed->SetActive(false);
    Run(0.9);
    ASSERT_TRUE(timed && animated && icon);
    // The icon covers 10 units in one second, so 9 after 0.9 seconds.
    EXPECT_NEAR(icon->Transform().Position().x, 9, 0.01f);
    // Restarts the second at 0.9, which moves the end from 1.0 to 1.9: the toast is still there at
    // 1.8 and gone at 2.0.
    toast.Require<DisableAfterSeconds>().ResetTimer();
    Run(0.9);
    EXPECT_FALSE(timed || animated || icon);
    EXPECT_TRUE(toast.ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(toast.ActiveSelf());
    toast.SetActive(true);
    // The child switched itself off when its parent was disabled, so it does not come back with
    // it.
    EXPECT_FALSE(toast.Find("A")->ActiveSelf());
}

TEST_F(SceneScripts, NobsLightUpToTheStage) {
    // Has no opening brace, because each use puts one in front together with the nob's name.
    const std::string nob = "BinaryObject: {trueState: Lit, falseState: Dark}, children: [{name: Lit}, {name: Dark}]}";
    SceneObject& row =
        Create("{UIStageProgressNobs: {nobs: [A, B]}, children: [{name: A, " + nob + ", {name: B, " + nob + "]}");
    // Goes up and down and past both ends: 7 lights both nobs, and -1 lights neither, like 0.
    for (const int stage : {1, 7, 0, 2, -1}) {
        row.Require<UIStageProgressNobs>().SetItemStage(stage);
        EXPECT_EQ(row.Find("A/Lit")->ActiveSelf(), stage >= 1) << stage;
        EXPECT_EQ(row.Find("B/Dark")->ActiveSelf(), stage < 2) << stage;
    }
}

TEST_F(SceneScripts, ASegmentBarKeepsItsValueWhenItIsRebuilt) {
    auto& bar = Create("UIRepeatFiller: {segmentPrefab: {Toggle: {}}}").Require<UIRepeatFiller>();
    const auto segments = [&] {
        // Toggles replaced by a rebuild must be gone after this one frame, or they would be
        // counted as well.
        Frames(1);
        std::string text;
        for (const auto* toggle : bar.Object().GetAllInChildren<Engine::Toggle>())
            text += toggle->IsOn() ? '#' : '.';
        return text;
    };
    // Set before the bar has been given its length, and still shown once there are five segments.
    bar.SetValue(3);
    bar.SetMaxValue(5);
    EXPECT_EQ(segments(), "###..");
    bar.SetMaxValue(4);
    bar.SetValue(1);
    EXPECT_EQ(segments(), "#...");
}

TEST_F(SceneScripts, PlaceThemselvesByOtherObjects) {
    SceneObject& scene = Create(R"(children: [
        {name: Eye, position: [1, 9, 3], rotation: [-38, 20, 0], Camera: {}},
        {name: Rig, LightRig: {offset: 40}},
        {name: Marker, UIFollowObject: {target: Eye, topLimit: Chimney}},
        {name: Chimney, position: [0, 5, 0], SimpleEmitObject: {instancePrefab: {name: Puff, position: 7}}}])");
    SceneObject& chimney = *scene.Find("Chimney");
    chimney.Require<SimpleEmitObject>().EmitInstance();
    // The first puff appears at the chimney, whatever position its prefab names. This one is given
    // a place in the world: measured from the chimney it would end up at (1, 6, 1).
    chimney.Require<SimpleEmitObject>().EmitInstance({1, 1, 1}, true);
    Frames(1);
    // The rig adds its offset of 40 to the camera's turn of 20 but ignores the camera's downward
    // tilt, so it looks level.
    EXPECT_NEAR(scene.Find("Rig")->Transform().LocalEuler().y, 60, 0.01f);
    EXPECT_NEAR(scene.Find("Rig")->Transform().Forward().y, 0, 0.001f);
    // The marker takes x and z from Eye, while its height of 9 is limited to the chimney's 5.
    EXPECT_EQ(scene.Find("Marker")->Transform().Position(), Vec3(1, 5, 3));
    EXPECT_EQ(chimney.Children().at(0)->Transform().Position(), Vec3(0, 5, 0));
    EXPECT_EQ(chimney.Children().at(1)->Transform().Position(), Vec3(1));
}

} // namespace

} // namespace QuillmereGames::Fernhollow
