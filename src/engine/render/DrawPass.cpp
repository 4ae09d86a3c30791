#include "engine/render/DrawPass.h"

#include "engine/async/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <numbers>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

/// Above the units that a material's own textures take.
constexpr int SHADOW_UNIT = 7;
/// Shaders' time starts over before a float gets coarse. Waves whose speed is a multiple of 0.01 do not notice.
constexpr double TIME_PERIOD = 200 * std::numbers::pi;

struct ScreenTriangle : Mesh {
    ScreenTriangle() : Mesh({{{-1, -1, 1}}, {{3, -1, 1}}, {{-1, 3, 1}}}, {0, 1, 2}) {}
};

Pixel ToPixel(Color color) {
    const glm::vec<4, std::uint8_t> bytes(glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

} // namespace

DrawPass::DrawPass(const Viewpoint& viewpoint, const Sunlight& light, const ShadowMap& shadows)
    : viewProjection(viewpoint.projection * viewpoint.view),
      eye(glm::inverse(viewpoint.view)),
      light(light),
      shadows(shadows) {}

void DrawPass::DrawOpaque(std::span<const Drawable> drawables) const {
    DrawInOrder(drawables, false);
}

void DrawPass::DrawSky(const Material& sky) const {
    Draw(GameLocal<ScreenTriangle>(), sky, glm::inverse(viewProjection));
}

void DrawPass::DrawTransparent(std::span<const Drawable> drawables) const {
    DrawInOrder(drawables, true);
}

// Each particle is a square that faces the eye. In place of a normal its vertices carry which corner they are.
void DrawPass::DrawParticles(const ParticleSystem& system) const {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Particle& particle : system.Particles()) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec3 corner : {Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0), Vec3(-1, 1, 0)}) {
            const Vec3 offset = eye * Vec4(corner * particle.size / 2.0f, 0);
            vertices.push_back({particle.position + offset, corner, ToPixel(particle.color)});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (!indices.empty())
        Draw(Mesh(std::move(vertices), std::move(indices)), system.GetMaterial(), glm::mat4(1));
}

// Transparent things go from far to near. Opaque ones go from small to large, so that the ground and the sea come
// last and are not shaded where something stands on them.
void DrawPass::DrawInOrder(std::span<const Drawable> drawables, bool transparent) const {
    struct Job {
        float order;
        const Drawable* drawable;
        const Material* material;
    };
    std::vector<Job> jobs;
    for (const Drawable& drawable : drawables) {
        const Bounds bounds = drawable.mesh->LocalBounds().Transformed(drawable.world);
        const float order = transparent ? -glm::distance(bounds.Center(), Vec3(eye[3])) : glm::length(bounds.Size());
        for (const auto& material : drawable.materials)
            if (material->GetShader()->IsTransparent() == transparent && CanSee(bounds))
                jobs.push_back({order, &drawable, material.get()});
    }
    std::ranges::stable_sort(jobs, {}, &Job::order);
    for (const Job& job : jobs)
        Draw(*job.drawable->mesh, *job.material, job.drawable->world);
}

void DrawPass::Draw(const Mesh& mesh, const Material& material, const glm::mat4& world) const {
    material.Apply();
    const Shader& shader = *material.GetShader();
    shader.Set("uModel", world);
    shader.Set("uViewProjection", viewProjection);
    shader.Set("uEye", Vec3(eye[3]));
    shader.Set("uTime", static_cast<float>(std::fmod(Time::Now(), TIME_PERIOD)));
    shader.Set("uToSun", -glm::normalize(light.direction));
    shader.Set("uSunColor", Vec3(light.color.ToVec4()));
    shader.Set("uSkyColor", Vec3(light.skyColor.ToVec4()));
    shader.Set("uGroundColor", Vec3(light.groundColor.ToVec4()));
    shader.Set("uWorldToShadow", shadows.WorldToMap());
    shader.Set("uShadowTexel", Vec2(1, 2 * light.radius) * shadows.TexelSize());
    shader.Set("uShadowMap", SHADOW_UNIT);
    shadows.Bind(SHADOW_UNIT);
    mesh.Draw();
}

bool DrawPass::CanSee(const Bounds& bounds) const {
    if (bounds.Empty())
        return false;
    // One bit for each side of the view beyond which every corner lies.
    int beyond = 0b11111;
    for (const Vec3 corner : bounds.Corners()) {
        const Vec4 p = viewProjection * Vec4(corner, 1);
        beyond &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4;
    }
    return beyond == 0;
}

} // namespace QuillmereGames::Fernhollow::Engine
