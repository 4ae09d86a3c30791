/*
 * Applies authored winter colours and falling particles to the environment beside it.
 */
#include "world/scene/SnowFallingDemo.h"

#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Scene {

COMPONENT(SnowFallingDemo);

void SnowFallingDemo::Describe(Engine::Fields<SnowFallingDemo>& fields) {
    FIELDS(_skyColor, _groundColor, _particleSettings);
}

void SnowFallingDemo::Start() {
    // The environment's Awake must have run: before it the sky colour is ignored, and it would
    // switch the particles off again.
    auto& environment = Object().Require<SceneEnvironment>();
    environment.SetSkyColor(_skyColor);
    environment.SetGroundColor(_groundColor);
    environment.EnableParticleSystem(Particles::Falling, _particleSettings);
}

} // namespace QuillmereGames::Fernhollow::Scene
