/*
 * Hands out the parts of the build effect as constant references. The materials and prefabs sit
 * behind pointers that their getters dereference untested, so IsComplete must hold before those
 * are called.
 */
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Material;
class Prefab;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::Building {

/// The look of the build effect, shared by all items.
class BuildShaderAnimationSettings {
public:
    static void Describe(Engine::Fields<BuildShaderAnimationSettings>& fields);

    // The curve is not tested, as it is held by value and can't be null.
    bool IsComplete() const {
        return _buildMaterial && _ghostMaterial && _buildParticlePrefab && _completeParticlePrefab;
    }

    // Shared, so a caller copies it before setting a cutoff or texture of its own.
    const Engine::Material& BuildMaterial() const { return *_buildMaterial; }
    /// Draws the rest of the model above the cut, faintly.
    const Engine::Material& GhostMaterial() const { return *_ghostMaterial; }
    const Engine::Curve& BuildSizeCurve() const { return _buildSizeCurve; }
    const Engine::Prefab& BuildParticleSystemPrefab() const { return *_buildParticlePrefab; }
    const Engine::Prefab& CompleteParticleSystemPrefab() const { return *_completeParticlePrefab; }

private:
    std::shared_ptr<Engine::Material> _buildMaterial;
    std::shared_ptr<Engine::Material> _ghostMaterial;
    Engine::Curve _buildSizeCurve;
    std::shared_ptr<Engine::Prefab> _buildParticlePrefab;
    std::shared_ptr<Engine::Prefab> _completeParticlePrefab;
};

} // namespace QuillmereGames::Fernhollow::Building
