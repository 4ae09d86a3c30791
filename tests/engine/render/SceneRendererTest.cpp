/*
 * Builds small scenes from text, photographs them through the main camera and checks pixels and
 * draw calls. YARD has a floor, a raised roof, a sun and a camera looking straight down, at 2
 * pixels per unit with the origin at (20, 20). Particles and prefab pictures are also checked for
 * leaving the graphics context unopened until something is really drawn.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace QuillmereGames::Fernhollow::Engine {
namespace {

using World = Testing::EngineTest;

// Seen from above, 20 units across at the floor. The roof's shadow falls 4 units to its right.
constexpr const char* YARD = R"(
children:
  - {position: [0, 100, 0], rotation: [-90, 0, 0], Camera: {fieldOfView: 11.42, targetSize: [40, 40]}}
  - {rotation: [-45, -90, 0], Sun: {}}
  - {name: Floor, MeshRenderer: {model: [{box: [16, 0.1, 16]}]}}
  - {name: Roof, MeshRenderer: {model: [{box: [3, 0.1, 3], y: 4, color: FF0000}]}}
)";

Bitmap Photograph() {
    // Resets first, so the counts a test reads belong to its latest photograph alone.
    Graphics::Current().ResetCounts();
    Camera::Main()->Render();
    return Camera::Main()->TargetTexture()->Read();
}

TEST_F(World, ShadowsFollowWhatMovesAndAreNotDrawnAgainWhileNothingDoes) {
    SceneObject& roof = *Create(YARD).Find("Roof");
    const Bitmap first = Photograph();
    // The roof covers about x 17 to 23, and its shadow is centred at 20 + 2*4 = 28. x 12 lies
    // equally far out on the lit side.
    const Pixel sunny = first.At(12, 20), shady = first.At(28, 20);
    EXPECT_EQ(first.At(20, 20).g, 0);
    EXPECT_LT(shady.r + 40, sunny.r);
    EXPECT_EQ(Photograph(), first);
    EXPECT_EQ(Graphics::Current().Counts().drawCalls, 2);

    // Positive z runs down the picture, so the shadow moves to row 28 and then to row 12, and its
    // old place must match the sunny floor exactly.
    for (const int z : {4, -4}) {
        roof.Transform().SetPosition({0, 0, z});
        const Bitmap moved = Photograph();
        EXPECT_EQ(moved.At(28, 20), sunny);
        EXPECT_EQ(moved.At(28, 20 + 2 * z), shady);
    }
    EXPECT_EQ(Graphics::Current().Counts().drawCalls, 3);
    roof.SetActive(false);
    EXPECT_EQ(Photograph().At(28, 12), sunny);
}

TEST_F(World, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    const SceneObject& yard = Create(YARD);
    auto& roof = yard.Find("Roof")->Require<MeshRenderer>();
    roof.OwnMaterial()->SetColor("_Color", {0, 0, 0, 1});
    EXPECT_EQ(roof.OwnMaterial()->GetColor("_Color").r, 0);
    EXPECT_EQ(roof.SharedMaterial(), yard.Find("Floor")->Require<MeshRenderer>().SharedMaterial());
    const Bitmap picture = Photograph();
    EXPECT_EQ(picture.At(20, 20).r, 0);
    EXPECT_GT(picture.At(12, 20).r, 200);
}

TEST_F(World, ParticlesComeAtTheirRateAndDieWithoutBeingDrawn) {
    auto& sparks = Create("ParticleSystem: {burst: 5, duration: 0.5, lifetime: 1, size: 2}").Require<ParticleSystem>();
    sparks.SetEmissionRate(100);
    sparks.SetStartSizeMultiplier(3);
    EXPECT_FALSE(sparks.IsPlaying());
    sparks.Play();
    Run(0.75);
    // 5 from the burst and 100 * 0.5 from the rate; at 0.75 none has reached its lifetime of 1.
    // The last, born at 0.5, are gone by 1.5.
    ASSERT_EQ(sparks.Particles().size(), 55u);
    EXPECT_FLOAT_EQ(sparks.Particles().front().size, 6);
    Run(1);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_TRUE(sparks.Particles().empty());

    const auto& snow = Create("ParticleSystem: {loop: true, rate: 10, lifetime: 2}").Require<ParticleSystem>();
    // A looping system is full as soon as it is created: 10 a second, living 2 seconds, make 20.
    EXPECT_NEAR(snow.Particles().size(), 20, 1);
    Run(5);
    EXPECT_NEAR(snow.Particles().size(), 20, 1);
    EXPECT_FALSE(Graphics::Current().HasContext());
}

TEST_F(World, APictureOfAPrefabIsTakenLateAndFillsItsFrame) {
    const auto file = data.Write("tower.yaml", "{position: [50, 0, 0], MeshRenderer: {model: [{box: [1, 9, 1]}]}}");
    const auto picture = ModelPicture::OfPrefab(file, {.width = 50, .height = 50, .margin = 0.1f});
    EXPECT_FALSE(Graphics::Current().HasContext());
    // A margin of 0.1 leaves 5 of the 50 rows free at either end, so the tall box spans about rows
    // 5 to 44 wherever the prefab stands.
    for (const auto& [y, alpha] : {std::pair{3, 0}, {7, 255}, {42, 255}, {46, 0}})
        EXPECT_EQ(picture->Pixels().At(25, y).a, alpha) << y;
    EXPECT_EQ(picture->Pixels().At(10, 25).a, 0);
    EXPECT_TRUE(Scene::Root().Children().empty());
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
