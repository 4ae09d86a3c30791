/*
 * Draws the scene through a camera into the current target. It collects the models, brings the
 * shadow map up to date with the sun, and then lets one `DrawPass` draw the layers in order.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Graphics.h"
#include "engine/render/LiveList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Sky.h"
#include "engine/render/Sun.h"

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// Shows wherever no sky or model covers it, and alone when there is no main camera.
constexpr Color BACKGROUND{0.62f, 0.83f, 0.93f};

// `GameLocal` is given only a type, so the size has to come from a default constructor.
struct SceneShadows : ShadowMap {
    SceneShadows() : ShadowMap(1536) {}
};

std::vector<Drawable> VisibleModels() {
    std::vector<Drawable> drawables;
    for (const MeshRenderer* renderer : LiveList<MeshRenderer>::All())
        if (renderer->Model())
            drawables.push_back(renderer->ToDrawable());
    return drawables;
}

} // namespace

void SceneRenderer::DrawMainCamera() {
    if (const Camera* camera = Camera::Main())
        Draw(*camera);
    else
        Graphics::Current().Clear(BACKGROUND);
}

void SceneRenderer::Draw(const Camera& camera) {
    Graphics& graphics = Graphics::Current();
    const Vec2 size = graphics.TargetSize();
    // An empty target has no aspect ratio to divide out.
    if (size.x <= 0 || size.y <= 0)
        return;
    const std::vector<Drawable> drawables = VisibleModels();
    const Sun* sun = LiveList<Sun>::Newest();
    const Sunlight light = sun ? sun->Light() : Sunlight();
    ShadowMap& shadows = GameLocal<SceneShadows>();
    // Must precede the pass, which draws with these shadows.
    shadows.Update(drawables, light);

    graphics.Clear(BACKGROUND);
    const DrawPass pass(camera.ViewpointFor(size.x / size.y), light, shadows);
    pass.DrawOpaque(drawables);
    // After the opaque models the sky is needed only where none stands; before the transparent
    // ones, so that they blend over it. Particles come last for the same reason.
    if (const Sky* sky = Sky::Current(); sky && sky->GetMaterial())
        pass.DrawSky(*sky->GetMaterial());
    pass.DrawTransparent(drawables);
    for (const ParticleSystem* system : LiveList<ParticleSystem>::All())
        pass.DrawParticles(*system);
}

} // namespace QuillmereGames::Fernhollow::Engine
