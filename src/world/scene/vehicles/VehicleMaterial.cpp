/*
 * Turns the progress of a part model into shader properties, and lets a glow fade out after an
 * animated update. Progress is pulled from the model when an update is asked for, so a changed
 * stage stays unseen until then.
 */
#include "world/scene/vehicles/VehicleMaterial.h"

#include "engine/async/Time.h"
#include "engine/async/Waits.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "world/scene/vehicles/VehiclePartModel.h"

#include <glm/trigonometric.hpp>

namespace QuillmereGames::Fernhollow::Vehicles {

namespace {
constexpr float GLOW_LOST_PER_SECOND = 4;
}

COMPONENT(VehicleMaterial);

void VehicleMaterial::Describe(Engine::Fields<VehicleMaterial>& fields) {
    FIELDS(_id, _icon, _type);
}

Engine::Material& VehicleMaterial::Material() const {
    return *Object().Require<Engine::MeshRenderer>().OwnMaterial();
}

void VehicleMaterial::SetBuildProgress(float value) {
    Material().SetFloat("_ProgressAmount", value);
    Object().Require<Engine::MeshRenderer>().SetEnabled(value > 0);
}

Engine::Vec3 VehicleMaterial::BuildRotation() const {
    // The shader property holds radians in a four-component vector whose last component is written
    // as 0; callers deal in degrees.
    return glm::degrees(Material().GetVector("_ProgressRotation"));
}

void VehicleMaterial::SetBuildRotation(Engine::Vec3 degrees) {
    Material().SetVector("_ProgressRotation", {glm::radians(degrees), 0});
}

void VehicleMaterial::ResetProgress() {
    // The fade must stop first, or its next step would write a glow over the 0 set below.
    glowFade.Stop();
    SetBuildProgress(0);
    SetGlowStrength(0);
}

void VehicleMaterial::UpdateProgress() {
    SetBuildProgress(Model ? Model->Progress() : 0);
}

void VehicleMaterial::UpdateProgressWithAnimation() {
    UpdateProgress();
    // One fade at a time: an older one still running would write its own, weaker glow in between.
    glowFade.Stop();
    glowFade = StartRoutine(FadeGlow());
}

Engine::Routine VehicleMaterial::FadeGlow() {
    // At 4 per second the glow lasts a quarter of a second, about 15 frames at 60 frames per
    // second.
    float glow = 1;
    while (glow > 0) {
        SetGlowStrength(glow);
        co_await Engine::NextFrame();
        glow -= GLOW_LOST_PER_SECOND * Engine::Time::Delta();
    }
    // The last subtraction can land below 0 and ends the loop unwritten, so the exact 0 is set
    // here.
    SetGlowStrength(0);
}

} // namespace QuillmereGames::Fernhollow::Vehicles
