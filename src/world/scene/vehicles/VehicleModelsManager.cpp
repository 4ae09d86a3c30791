/*
 * Builds vehicle models from island designs and keeps a map of models by type. The map is made on
 * the first call to VehicleModels and the same one is handed out by reference afterwards, so
 * changes made by a caller stay. Models made from a design go to the caller alone.
 */
#include "world/scene/vehicles/VehicleModelsManager.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Data {

using Gameplay::BuildSetType;

COMPONENT(VehicleModelsManager);

void VehicleIconHolder::Describe(Engine::Fields<VehicleIconHolder>& fields) {
    FIELDS(Icon, DisabledIcon, Type);
}

void VehicleModelsManager::Describe(Engine::Fields<VehicleModelsManager>& fields) {
    FIELDS(_vehicleIcons);
    ACTIONS(ResetVehicles);
}

VehicleModelsManager* VehicleModelsManager::Instance() {
    return Engine::Scene::FindCached<VehicleModelsManager>();
}

VehicleModelsManager::ModelMap& VehicleModelsManager::VehicleModels() {
    if (!vehicleModels)
        vehicleModels = CreateVehicleModels();
    return *vehicleModels;
}

VehicleModelsManager::ModelMap VehicleModelsManager::CreateVehicleModels() const {
    ModelMap models;
    for (const BuildSetType type : vehicleTypes) {
        // Null results are left out here, because those who walk the map use its models without a
        // check.
        if (const auto model = CreateVehicleModel(type)) {
            model->IsOpen = type == BuildSetType::ISLAND1;
            models[type] = model;
        }
    }
    return models;
}

// Asking for the map builds it if need be. Part stages are left as they are; ProgressController
// resets those.
void VehicleModelsManager::ResetVehicles() {
    for (const auto& [type, model] : VehicleModels()) {
        model->IsOpen = false;
        model->CampaignLevel = 0;
        model->CampaignPosition.clear();
    }
}

std::shared_ptr<VehicleModel>
VehicleModelsManager::CreateVehicleModel(const std::shared_ptr<const Gameplay::BuildSetDesign>& design) const {
    VehicleModel::PartList parts;
    // The size is read before the part is added, so three items get the ids 1, 2 and 3. Materials
    // find their part by this id, so reordering a design's items changes which mesh stands for
    // which item.
    for (const auto& item : design->Items())
        parts.push_back(std::make_shared<VehiclePartModel>(static_cast<int>(parts.size()) + 1, item));

    const auto found = std::ranges::find(_vehicleIcons, BuildSetType::DEBUG, &VehicleIconHolder::Type);
    // Without a matching holder both icons are null.
    const VehicleIconHolder icons = found != _vehicleIcons.end() ? *found : VehicleIconHolder();
    return std::make_shared<VehicleModel>(design, icons.Icon, icons.DisabledIcon, std::move(parts), nullptr);
}

} // namespace QuillmereGames::Fernhollow::Data
