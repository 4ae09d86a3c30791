#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// About as many triangles as a complete island may have.
constexpr const char* TOWN = R"(
prefab: prefabs/world/Island.yaml
with: {ground: islands/level_0/ground.yaml}
children:
  - MeshRenderer:
      model:
        - {use: house, scale: 0.8, turn: -25, row: [[6, 4], [5, 0, 0, 4.5]]}
        - {use: tree, scale: 0.6, row: [[24, 1], [24, 0, 0, 0.9]]}
  - {name: Mover, position: [0, 4, 0], MeshRenderer: {model: [{box: [0.5, 2, 0.1], spokes: 4}]}}
)";

// The yardstick for the game's own frames: 30,000 triangles in the sun, all casting their shadows anew every frame.
constexpr const char* BARE = R"(
children:
  - {rotation: [-46, -48, 0], Sun: {shadowRadius: 22}}
  - MeshRenderer: {model: [{box: [200, 0.1, 200]}], castsShadow: false}
  - name: Mover
    MeshRenderer: {model: [{box: [0.4, 1, 0.4], row: [[50, 0.5], [50, 0, 0, 0.5]]}]}
)";

/// One frame of the 3D world in the default window, with a part that moves or with everything still.
void DrawWorld(benchmark::State& state, const char* world, bool moving) {
    Application application({.contentFolder = CONTENT_FOLDER, .lockstepWorkers = true});
    Prefab::FromFile("prefabs/world/Camera.yaml")->Instantiate(Scene::Root());
    Transform& mover = Prefab::Load(Node::Parse(world, "world"))->Instantiate(Scene::Root()).Find("Mover")->Transform();
    RenderTarget target(540, 960);
    const RenderTarget::Scope scope(target);
    auto frame = [&, angle = 0.0f]() mutable {
        mover.SetLocalEuler({0, moving ? ++angle : 0, 0});
        Graphics::Current().ResetCounts();
        SceneRenderer::DrawMainCamera();
        glFinish();
    };
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        frame();
    for ([[maybe_unused]] const auto iteration : state)
        frame();
    state.counters["triangles"] = Graphics::Current().Counts().triangles;
}

BENCHMARK_CAPTURE(DrawWorld, Still, TOWN, false)
    ->MeasureProcessCPUTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawWorld, Moving, TOWN, true)
    ->MeasureProcessCPUTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawWorld, Bare, BARE, true)->MeasureProcessCPUTime()->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
