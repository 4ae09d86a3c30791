#pragma once

#include "world/scene/SceneEnvironment.h"

namespace QuillmereGames::Fernhollow::Scene {

/// Brings winter to the environment on its object.
class SnowFallingDemo : public Engine::Component {
public:
    static void Describe(Engine::Fields<SnowFallingDemo>& fields);

private:
    void Start() override;

    Engine::Color _skyColor;
    Engine::Color _groundColor;
    ParticleSystemSettings _particleSettings = ParticleSystemSettings::Default();
};

} // namespace QuillmereGames::Fernhollow::Scene
