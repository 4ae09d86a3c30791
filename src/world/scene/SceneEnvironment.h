#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::Scene {

enum class Particles { Falling, None };

struct ParticleSystemSettings {
    static void Describe(Engine::Fields<ParticleSystemSettings>& fields);
    static ParticleSystemSettings Default() { return {}; }

    Engine::Color Color;
    float Speed = 1;
    float Size = 1;
};

/// An island's weather: the colours of its sky and ground, and at most one system of particles. It paints on copies of
/// the materials, so nothing it does reaches another island.
class SceneEnvironment : public Engine::Component {
public:
    static constexpr const char* COLOR = "_Color";
    static constexpr const char* TINT = "_Tint";

    static void Describe(Engine::Fields<SceneEnvironment>& fields);

    /// The one created last; null when that is gone.
    static SceneEnvironment* Instance();

    void SetSkyColor(Engine::Color color);
    void SetGroundColor(Engine::Color color);
    /// Back to the authored colours.
    void ClearColorSettings();

    void EnableParticleSystem(Particles system, const ParticleSystemSettings& settings);
    void DisableParticleSystems();

    /// A material with neither colour property logs an error, reads as magenta and stays as it is.
    static Engine::Color GetMaterialColor(const Engine::Material& material);
    static void SetMaterialColor(Engine::Material& material, Engine::Color color);

private:
    void Awake() override;

    Engine::Ref<Engine::MeshRenderer> _groundRenderer;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems; ///< By the value of `Particles`.

    std::shared_ptr<Engine::Material> skyMaterial;
    Engine::Color skyColor, groundColor;
};

} // namespace QuillmereGames::Fernhollow::Scene
