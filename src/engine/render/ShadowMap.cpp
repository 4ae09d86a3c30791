/*
 * Keeps a depth picture of the shadow casters as seen from the sun, redrawing as little as it can.
 * `Update` has `Watch` tell settled casters from recently moved ones, draws the settled into
 * `still`, and builds `all` from a copy of that with the moving ones on top. `Bind` picks
 * whichever layer is complete, and `WorldToMap` uses the view that both were drawn with, so both
 * belong after `Update`.
 */
#include "engine/render/ShadowMap.h"

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <utility>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

/// Long enough for an animation that pauses not to change layers all the time.
constexpr int UPDATES_TO_SETTLE = 240;
// Stands for having no cutoff; `Draw` compares with it to decide on culling.
constexpr float NO_CUTOFF = 1e6f;

glm::mat4 ViewFrom(const Sunlight& light) {
    // `lookAt` fails if up runs along the view, so a nearly vertical sun gets another axis.
    const Vec3 up = std::abs(light.direction.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    const float r = light.radius;
    // The depth range reaches two radii either way, so casters outside the lit area towards the
    // sun still count. A radius of 20 gives a box 40 wide and 80 deep.
    return glm::ortho(-r, r, -r, r, -2 * r, 2 * r) * glm::lookAt(light.center, light.center + light.direction, up);
}

} // namespace

void ShadowMap::Update(std::span<const Drawable> drawables, const Sunlight& light) {
    Watch(drawables);
    std::vector<Caster> settled, moving;
    for (const Watched& entry : watched)
        (entry.updatesUntilSettled == 0 ? settled : moving).push_back(entry.caster);

    const glm::mat4 view = ViewFrom(light);
    // The lists are compared in order, so the same casters in a different order also cause a
    // redraw.
    const bool stillChanged = !still.depth || view != lightView || settled != still.casters;
    if (!stillChanged && moving == all.casters)
        return;
    // Stored before drawing, because `Draw` reads `lightView`.
    lightView = view;
    still.casters = std::move(settled);
    all.casters = std::move(moving);

    Graphics& graphics = Graphics::Current();
    const Finally restore([&graphics, previous = graphics.CurrentTarget()] { graphics.SetTarget(previous); });
    if (stillChanged) {
        Target(still);
        graphics.Clear({});
        Draw(still.casters);
    }
    // This layer contains a copy of `still`, so it is also redone when only that changed. With
    // nothing moving it is left alone and `Bind` uses `still`.
    if (!all.casters.empty()) {
        Target(all);
        // Comes after `Target`, which on first use binds GL_FRAMEBUFFER and with it the read side.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still.framebuffer.Name());
        // The copy overwrites the whole depth, so no clear is needed. Depth can only be copied
        // with GL_NEAREST and between equal formats, which `Target` gives both layers.
        glBlitFramebuffer(0, 0, pixels, pixels, 0, 0, pixels, pixels, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        Draw(all.casters);
    }
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, (all.casters.empty() ? still : all).depth.Name());
}

glm::mat4 ShadowMap::WorldToMap() const {
    // Halves, then shifts: -1 becomes 0, 0 becomes 0.5 and 1 stays 1.
    return glm::scale(glm::translate(glm::mat4(1), Vec3(0.5f)), Vec3(0.5f)) * lightView;
}

// Rebuilds the list from this update's drawables, which drops casters that are gone. An unchanged
// caster counts down by one. One whose mesh was absent last time settles at once, so a newly
// loaded scene goes straight into `still`. A known mesh with another transform or cutoff starts at
// 240 and settles after 240 unchanged updates.
void ShadowMap::Watch(std::span<const Drawable> drawables) {
    const std::vector<Watched> before = std::exchange(watched, {});
    for (const Drawable& drawable : drawables) {
        if (!drawable.castsShadow || drawable.materials.empty())
            continue;
        const Material& material = *drawable.materials.front();
        const Caster caster{drawable.mesh, drawable.world,
                            material.HasProperty("_Cutoff") ? material.GetFloat("_Cutoff") : NO_CUTOFF};
        const auto same = std::ranges::find(before, caster, &Watched::caster);
        const bool isNew =
            std::ranges::none_of(before, [&](const Watched& old) { return old.caster.mesh == caster.mesh; });
        if (same != before.end())
            watched.push_back({caster, std::max(0, same->updatesUntilSettled - 1)});
        else
            watched.push_back({caster, isNew ? 0 : UPDATES_TO_SETTLE});
    }
}

void ShadowMap::Target(Layer& layer) const {
    if (!layer.depth) {
        layer.depth = GlObject(GlKind::Texture);
        glBindTexture(GL_TEXTURE_2D, layer.depth.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, pixels, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Makes sampling return the result of a depth comparison; a depth texture may not be
        // filtered linearly without it.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        layer.framebuffer = GlObject(GlKind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.depth.Name(), 0);
    }
    Graphics::Current().SetTarget({layer.framebuffer.Name(), pixels, pixels});
}

void ShadowMap::Draw(const std::vector<Caster>& casters) const {
    // The first frame has no island yet, and need not wait for the shader.
    if (casters.empty())
        return;
    const auto shader = Shader::FromFile("shaders/shadow.glsl");
    // Must precede the loop, since `Use` sets culling from the file and the loop then overrides it
    // for each caster.
    shader->Use();
    shader->Set("uViewProjection", lightView);
    // The outermost texels stay clear, since whatever lies beyond the map reads them.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, pixels - 2, pixels - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more so on steep slopes, so that lit surfaces do
    // not shade themselves.
    glPolygonOffset(2.5f, 8);
    for (const Caster& caster : casters) {
        shader->Set("uModel", caster.world);
        shader->Set("uCutoff", caster.cutoff);
        // The inside of a cut shape lies open to the sun.
        (caster.cutoff == NO_CUTOFF ? glEnable : glDisable)(GL_CULL_FACE);
        caster.mesh->Draw();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Left on, the scissor would also trim later clears and the copy between layers.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace QuillmereGames::Fernhollow::Engine
