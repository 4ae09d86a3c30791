/*
 * Averages the build progress of the vehicle's parts and sets it back to nothing on request. The
 * mean is worked out from the part models at each call, so no stored result has to be kept in step
 * with them.
 */
#include "world/scene/vehicles/ProgressController.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "world/scene/vehicles/VehicleMaterialController.h"
#include "world/scene/vehicles/VehicleModelsManager.h"

namespace QuillmereGames::Fernhollow::Vehicles {

COMPONENT(ProgressController);

void ProgressController::Describe(Engine::Fields<ProgressController>& fields) {
    ACTIONS(ResetProgress);
}

VehicleMaterialController* ProgressController::Vehicle() {
    return Engine::Scene::FindCached<VehicleMaterialController>();
}

float ProgressController::Progress() const {
    const auto* vehicle = Vehicle();
    if (!vehicle || !vehicle->Model() || vehicle->Model()->Parts().empty())
        return 0;

    // Parts weigh the same however many stages they have: two parts at 1 and 0.5 give 0.75. The
    // check for an empty list above keeps the division from having a zero divisor.
    float sum = 0;
    for (const auto& part : vehicle->Model()->Parts())
        sum += part->Progress();
    return sum / static_cast<float>(vehicle->Model()->Parts().size());
}

void ProgressController::ResetProgress() {
    if (auto* manager = Data::VehicleModelsManager::Instance())
        for (const auto& [type, model] : manager->VehicleModels())
            for (const auto& part : model->Parts())
                part->ResetProgress();
    // This clears only what the meshes show; stages are reset in the loop above, through the
    // manager's models.
    if (auto* vehicle = Vehicle())
        vehicle->ResetProgress();
}

} // namespace QuillmereGames::Fernhollow::Vehicles
