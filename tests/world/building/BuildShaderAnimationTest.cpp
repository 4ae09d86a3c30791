/*
 * Drives a small three-part tower through building progress and checks the materials, particles,
 * movement and pictures that result. SetProgress shows a state at once, while UpdateProgress
 * animates the step towards it. Progress is a share of the tower's height of 10, so 0.25 cuts it
 * at 2.5. Base reaches up to 4, Top from 4 to 8 and Spire from 8 to 10, which decides the parts
 * that a given cut crosses.
 */
#include "world/building/BuildShaderAnimation.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace QuillmereGames::Fernhollow::Building {
namespace {

using namespace Engine;

// From 0 to 10 above the level's floor. The spire's material has no main texture.
constexpr const char* TOWER = R"(
BuildShaderAnimation: {settings: prefabs/world/BuildSettings.yaml}
children:
  - {name: Base, MeshRenderer: {model: [{box: [2, 6, 2], y: -2}], material: {shader: shaders/lit.glsl, _EmissionColor: FF0000}}}
  - {name: Top, position: [0, 4, 0], MeshRenderer: {model: [{box: [2, 4, 2]}]}}
  - {name: Spire, position: [0, 8, 0], MeshRenderer: {model: [{cone: [1, 2]}], material: materials/particle.yaml}}
)";

// From the front, 20 units across: the picture's row 30 - 2y is at height y.
constexpr const char* FRONT_VIEW = "{position: [0, 5, 100], Camera: {fieldOfView: 11.42, targetSize: [40, 40]}}";

class BuildEffect : public Testing::EngineTest {
protected:
    static float Cutoff(const MeshRenderer& renderer) { return renderer.SharedMaterial()->GetFloat("_Cutoff"); }
    static float Edge(const MeshRenderer& renderer) { return renderer.SharedMaterial()->GetFloat("_EdgeWidth"); }

    // Starts from the active systems in the tower and keeps those that are playing, so an empty
    // result means that no effect is running.
    std::vector<ParticleSystem*> PlayingParticles() const {
        auto systems = tower.GetAllInChildren<ParticleSystem>();
        std::erase_if(systems, [](const ParticleSystem* system) { return !system->IsPlaying(); });
        return systems;
    }

    SceneObject& tower = Create(TOWER);
    BuildAnimation& item = tower.Require<BuildAnimation>();
    MeshRenderer& base = tower.Find("Base")->Require<MeshRenderer>();
    MeshRenderer& top = tower.Find("Top")->Require<MeshRenderer>();
    MeshRenderer& spire = tower.Find("Spire")->Require<MeshRenderer>();
    // Taken before any progress is set, so that tests can tell when the cut materials have been
    // exchanged for the part's own again.
    const MaterialList own = top.Materials();
};

TEST_F(BuildEffect, ShowsASavedStateWithoutPlayingAnything) {
    EXPECT_FALSE(top.IsActiveAndEnabled());
    item.SetProgress(1);
    EXPECT_TRUE(top.IsActiveAndEnabled());
    EXPECT_EQ(top.Materials(), own);

    item.SetProgress(0.25f);
    EXPECT_FLOAT_EQ(Cutoff(base), 2.5f);
    EXPECT_EQ(base.SharedMaterial()->GetColor("_EmissionColor"), (Color{1, 0, 0, 1}));
    // With no main texture in its material, the spire is switched off during building instead of
    // being cut like the others.
    EXPECT_FALSE(spire.Enabled());
    item.SetProgress(0);
    EXPECT_FALSE(base.IsActiveAndEnabled());
    EXPECT_TRUE(PlayingParticles().empty());
}

TEST_F(BuildEffect, AnItemThatAnotherSaveHasFinishedIsNoLongerCut) {
    item.SetProgress(0.25f);
    item.SetProgress(1);
    EXPECT_EQ(top.Materials(), own);
    EXPECT_TRUE(spire.Enabled());
}

TEST_F(BuildEffect, AGrowthPlaysOnlyWhereTheCutCrossesAndLeavesNothingCutBelowIt) {
    item.UpdateProgress(0.1f);
    Run(2);
    // The cut rises from 1 to 6, which lies inside Top. Base ends at 4 and gets the same cutoff
    // but no glowing edge, no particles and no swelling.
    item.UpdateProgress(0.6f);
    EXPECT_FLOAT_EQ(Cutoff(top), 6);
    EXPECT_FLOAT_EQ(Cutoff(base), 6);
    EXPECT_GT(Edge(top), 0);
    EXPECT_EQ(Edge(base), 0);
    ASSERT_EQ(PlayingParticles().size(), 1u);
    EXPECT_FLOAT_EQ(PlayingParticles().front()->EmissionRate(), 300);
    EXPECT_EQ(PlayingParticles().front()->Transform().Position(), Vec3(0, 6, 0));

    Run(0.1);
    EXPECT_GT(top.Transform().LocalScale().x, 1);
    EXPECT_EQ(base.Transform().LocalScale(), Vec3(1));
    // A further step comes while Top is still swollen from the last one. Its scale must still
    // return to exactly 1, not to the size it had when interrupted.
    item.UpdateProgress(0.61f);
    Run(0.4);
    EXPECT_EQ(top.Transform().LocalScale(), Vec3(1));
    EXPECT_EQ(Edge(top), 0);
}

TEST_F(BuildEffect, CompletionHopsOnceAndAgainAfterAReset) {
    for (int round = 0; round < 2; ++round) {
        item.SetProgress(0);
        item.UpdateProgress(1);
        // A cutoff of 30 is far above the tower's 10, so nothing is cut during the hop although
        // the own materials are not back yet.
        EXPECT_FLOAT_EQ(Cutoff(top), 30);
        Run(0.7);
        // Repeating the completion in mid-hop must not start the hop again: Top is 2 above its
        // place at 0.7 seconds and has to be back at 4 by 1.1.
        item.UpdateProgress(1);
        EXPECT_NEAR(top.Transform().Position().y, 6, 0.05);
        EXPECT_FALSE(spire.Enabled());
        Run(0.4);
        EXPECT_EQ(top.Transform().Position().y, 4);
        EXPECT_EQ(top.Materials(), own);
        EXPECT_TRUE(spire.Enabled());
        EXPECT_EQ(PlayingParticles().size(), 3u);
        Run(2);
        EXPECT_TRUE(PlayingParticles().empty());
    }
}

TEST_F(BuildEffect, AHopEndsWhenProgressIsTakenBackOrTheIslandGoes) {
    item.UpdateProgress(1);
    Run(0.5);
    // Going back to half way ends the hop: the cut is at 5, and Top stands at its own height again
    // instead of staying in the air.
    item.SetProgress(0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(Cutoff(top), 5);
    EXPECT_EQ(top.Transform().Position().y, 4);

    item.UpdateProgress(1);
    Run(0.1);
    // Destroyed in mid-hop, so the two seconds that follow must pass without the animation
    // reaching for the tower.
    tower.Destroy();
    Run(2);
}

TEST_F(BuildEffect, WhatIsStillToBeBuiltShowsFaintlyAboveTheCut) {
    const Camera& camera = Create(FRONT_VIEW).Require<Camera>();
    const auto photograph = [&camera] {
        camera.Render();
        return camera.TargetTexture()->Read();
    };
    constexpr int X = 20, ABOVE = 18, BELOW = 29; // At heights 6, in the top, and 0.5, in the base.
    const Bitmap nothing = photograph();
    item.SetProgress(1);
    const Bitmap finished = photograph();
    // This puts the cut at height 1, between the two sampled pixels. The upper one must differ
    // both from the empty view and from the finished tower, the lower one from the empty view.
    item.SetProgress(0.1f);
    const Bitmap begun = photograph();

    EXPECT_NE(begun.At(X, ABOVE), nothing.At(X, ABOVE));
    EXPECT_NE(begun.At(X, ABOVE), finished.At(X, ABOVE));
    EXPECT_NE(begun.At(X, BELOW), nothing.At(X, BELOW));
    item.SetProgress(1);
    EXPECT_EQ(photograph(), finished);
}

TEST_F(BuildEffect, TheIconShowsTheFinishedModelWhateverBecomesOfTheItem) {
    const Bitmap finished = Create(TOWER).Require<BuildAnimation>().Icon()->GetTexture()->Pixels();
    // An opaque centre shows that the picture used for comparison is not blank.
    EXPECT_EQ(finished.At(finished.Width() / 2, finished.Height() / 2).a, 255);

    item.UpdateProgress(0.1f);
    Run(0.1);
    // The icon is taken during a growth and read after its tower is gone, yet it must match, pixel
    // for pixel, the one from an untouched tower.
    const auto icon = item.Icon();
    tower.Destroy();
    Frames(1);
    EXPECT_TRUE(icon->GetTexture()->Pixels() == finished);
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Building
