#pragma once

#include "engine/render/Drawable.h"

#include <span>

namespace QuillmereGames::Fernhollow::Engine {

class ParticleSystem;
class ShadowMap;

/// Draws things into the current target, from one viewpoint and in one light. It gives shaders the uniforms that
/// content/shaders/world.glsl declares.
class DrawPass {
public:
    /// `shadows` must be up to date with `light`.
    DrawPass(const Viewpoint& viewpoint, const Sunlight& light, const ShadowMap& shadows);

    void DrawOpaque(std::span<const Drawable> drawables) const;
    void DrawSky(const Material& sky) const;
    void DrawTransparent(std::span<const Drawable> drawables) const;
    void DrawParticles(const ParticleSystem& system) const;

private:
    void DrawInOrder(std::span<const Drawable> drawables, bool transparent) const;
    void Draw(const Mesh& mesh, const Material& material, const glm::mat4& world) const;
    bool CanSee(const Bounds& bounds) const;

    glm::mat4 viewProjection;
    glm::mat4 eye;
    Sunlight light;
    const ShadowMap& shadows;
};

} // namespace QuillmereGames::Fernhollow::Engine
