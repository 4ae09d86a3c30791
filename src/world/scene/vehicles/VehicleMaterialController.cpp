/*
 * Gathers the part meshes under a vehicle, links each to the part model with the same id, and
 * passes progress and camouflage on to all of them. Init runs the whole chain; the other methods
 * work on whatever materials have been gathered by then, and do nothing while there are none.
 */
#include "world/scene/vehicles/VehicleMaterialController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Fields.h"
#include "world/scene/vehicles/VehicleMaterial.h"
#include "world/scene/vehicles/VehicleModel.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Vehicles {

COMPONENT(VehicleMaterialController);

void VehicleMaterialController::Describe(Engine::Fields<VehicleMaterialController>& fields) {
    FIELDS(_type);
}

// The order matters: the scan fills the list that SetModel links, and UpdateProgress reads those
// links. The reset in between stops any glow left from before. Camouflage comes last and is
// switched off when the model, or its texture, is null.
void VehicleMaterialController::Init(std::shared_ptr<Data::VehicleModel> vehicle) {
    ScanForMaterials();
    SetModel(std::move(vehicle));
    ResetProgress();
    UpdateProgress();

    const auto camouflage = model ? model->Camouflage() : nullptr;
    SetCamouflageEnabled(camouflage != nullptr);
    if (camouflage)
        SetCamouflage(camouflage);
}

void VehicleMaterialController::ScanForMaterials() {
    for (const auto* renderer : Object().GetAllInChildren<Engine::MeshRenderer>()) {
        Engine::SceneObject& part = renderer->Object();
        // A name that is already listed is skipped, so scanning again adds only new meshes, and of
        // two meshes with one name only the first is driven.
        if (renderer->SharedMaterial()->GetShader()->Name() != VehicleMaterial::SHADER_NAME ||
            HasMaterialNamed(part.Name()))
            continue;
        auto* material = part.Get<VehicleMaterial>();
        // A component that already stands on the mesh keeps its id. One added here has id 0, which
        // matches no part numbered from 1, so its mesh stays hidden.
        materials.emplace_back(material ? material : &part.Add<VehicleMaterial>());
    }
}

bool VehicleMaterialController::HasMaterialNamed(const std::string& name) const {
    return std::ranges::any_of(materials, [&](const auto& material) { return material->Object().Name() == name; });
}

void VehicleMaterialController::SetModel(std::shared_ptr<Data::VehicleModel> vehicle) {
    model = std::move(vehicle);
    // A null model counts as one without parts, which unlinks every material.
    const auto parts = model ? model->Parts() : Data::VehicleModel::PartList();
    for (const auto& material : materials) {
        // A material without a matching part gets null, and its next progress update then hides
        // the mesh.
        const auto part = std::ranges::find(parts, material->Id(), &Data::VehiclePartModel::Id);
        material->Model = part != parts.end() ? *part : nullptr;
    }
}

void VehicleMaterialController::ResetProgress() {
    for (const auto& material : materials)
        material->ResetProgress();
}

void VehicleMaterialController::UpdateProgress() {
    for (const auto& material : materials)
        material->UpdateProgress();
}

std::shared_ptr<Engine::Texture> VehicleMaterialController::Camouflage() const {
    return materials.empty() ? nullptr : materials.front()->CamouflageTexture();
}

void VehicleMaterialController::SetCamouflage(const std::shared_ptr<Engine::Texture>& texture) {
    for (const auto& material : materials)
        material->SetCamouflageTexture(texture);
}

bool VehicleMaterialController::CamouflageEnabled() const {
    return !materials.empty() && materials.front()->CamouflageEnabled();
}

void VehicleMaterialController::SetCamouflageEnabled(bool enabled) {
    for (const auto& material : materials)
        material->SetCamouflageEnabled(enabled);
}

} // namespace QuillmereGames::Fernhollow::Vehicles
