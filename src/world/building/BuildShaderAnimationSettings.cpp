/*
 * Names the fields through which the two materials, the size curve and the two particle prefabs
 * are filled in.
 */
#include "world/building/BuildShaderAnimationSettings.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"

namespace QuillmereGames::Fernhollow::Building {

void BuildShaderAnimationSettings::Describe(Engine::Fields<BuildShaderAnimationSettings>& fields) {
    FIELDS(_buildMaterial, _ghostMaterial, _buildSizeCurve, _buildParticlePrefab, _completeParticlePrefab);
}

} // namespace QuillmereGames::Fernhollow::Building
