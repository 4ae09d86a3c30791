/*
 * Recolours an island's sky and ground and switches its particles. Awake gives the sky a material
 * copy, remembers the starting colours and then makes the environment available through Instance.
 * Later calls paint on those materials, and clearing paints the remembered colours back. Both
 * reading and writing a colour go through one search for the shader's colour property.
 */
#include "world/scene/SceneEnvironment.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Sky.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Scene {

namespace {

constexpr Engine::Color MAGENTA{1, 0, 1, 1};

// Holds the environment by reference and does not own it.
struct LastCreated {
    Engine::Ref<SceneEnvironment> environment;
};

const char* ColorPropertyOf(const Engine::Material& material) {
    // The order matters for a material with both properties: the first in the list is the one read
    // and written.
    for (const char* property : {SceneEnvironment::COLOR, SceneEnvironment::TINT})
        if (material.HasProperty(property))
            return property;
    Engine::Log::Error("Shader " + material.GetShader()->Name() + " on material " + material.Name() +
                       " does not have standard color property.");
    return nullptr;
}

} // namespace

COMPONENT(SceneEnvironment);

void ParticleSystemSettings::Describe(Engine::Fields<ParticleSystemSettings>& fields) {
    FIELDS(Color, Speed, Size);
}

void SceneEnvironment::Describe(Engine::Fields<SceneEnvironment>& fields) {
    FIELDS(_groundRenderer, _particleSystems);
    ACTIONS(SetSkyColor, SetGroundColor, ClearColorSettings, DisableParticleSystems);
}

SceneEnvironment* SceneEnvironment::Instance() {
    return Engine::GameLocal<LastCreated>().environment.Get();
}

void SceneEnvironment::Awake() {
    Engine::Sky* sky = Engine::Sky::Current();
    if (!sky || !sky->GetMaterial())
        throw Engine::NullReferenceError("SceneEnvironment needs a sky.");
    // The copy must be installed in the sky before it is painted, or changes would reach the
    // material it was copied from.
    skyMaterial = std::make_shared<Engine::Material>(*sky->GetMaterial());
    sky->SetMaterial(skyMaterial);

    // Read before the environment is published, so that ClearColorSettings has the untouched
    // colours to go back to.
    skyColor = GetMaterialColor(*skyMaterial);
    groundColor = GetMaterialColor(*_groundRenderer->OwnMaterial());
    DisableParticleSystems();
    Engine::GameLocal<LastCreated>().environment = this;
}

void SceneEnvironment::SetSkyColor(Engine::Color color) {
    // There is no copy until Awake has run, and a call before that does nothing.
    if (skyMaterial)
        SetMaterialColor(*skyMaterial, color);
}

void SceneEnvironment::SetGroundColor(Engine::Color color) {
    SetMaterialColor(*_groundRenderer->OwnMaterial(), color);
}

void SceneEnvironment::ClearColorSettings() {
    SetSkyColor(skyColor);
    SetGroundColor(groundColor);
}

void SceneEnvironment::EnableParticleSystem(Particles system, const ParticleSystemSettings& settings) {
    // Switching all off first keeps at most one system active, and also makes None mean simply
    // off.
    DisableParticleSystems();
    if (system == Particles::None)
        return;

    // The enum value is the index, so Falling is entry 0. None has no entry and has to return
    // earlier; a list too short for the system makes `at` throw.
    Engine::ParticleSystem& particles = *_particleSystems.at(static_cast<std::size_t>(system));
    particles.Object().SetActive(true);
    particles.SetStartColor(settings.Color);
    particles.SetStartSizeMultiplier(settings.Size);
    particles.SetStartSpeedMultiplier(settings.Speed);
}

void SceneEnvironment::DisableParticleSystems() {
    for (const auto& particles : _particleSystems)
        particles->Object().SetActive(false);
}

Engine::Color SceneEnvironment::GetMaterialColor(const Engine::Material& material) {
    const char* property = ColorPropertyOf(material);
    return property ? material.GetColor(property) : MAGENTA;
}

void SceneEnvironment::SetMaterialColor(Engine::Material& material, Engine::Color color) {
    if (const char* property = ColorPropertyOf(material))
        material.SetColor(property, color);
}

} // namespace QuillmereGames::Fernhollow::Scene
