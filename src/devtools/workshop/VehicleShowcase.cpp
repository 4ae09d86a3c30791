/*
 * Prepares a vehicle for looking at its build progress. `Init` hands each material the bounds of
 * its mesh, makes a model from the first build set with no more parts than there are materials,
 * finishes the first half of them and passes the model to the controller. The other actions use
 * the controller that `Init` stores, so it has to run first.
 */
#include "devtools/workshop/VehicleShowcase.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "model/design/GameDesign.h"
#include "world/scene/vehicles/VehicleMaterial.h"
#include "world/scene/vehicles/VehicleMaterialController.h"
#include "world/scene/vehicles/VehicleModelsManager.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::DevTools {

COMPONENT(VehicleShowcase);

void VehicleShowcase::Describe(Engine::Fields<VehicleShowcase>& fields) {
    FIELDS(_title, _camouflage, _stepsPerPart);
    ACTIONS(Init, BuildMore, ToggleCamouflage);
}

void VehicleShowcase::Init() {
    vehicle = Object().Require<Vehicles::VehicleMaterialController>();
    vehicle->ScanForMaterials();
    for (const auto& material : vehicle->Materials()) {
        const Engine::Bounds& bounds = material->Object().Require<Engine::MeshRenderer>().Model()->LocalBounds();
        material->SetBoundsCenter(bounds.Center());
        material->SetBoundsExtends(bounds.Extents());
    }

    const auto design = Gameplay::GameDesign::BUILD_SETS().at(0);
    design->InitializeMeta({_title, std::vector<Gameplay::BuildSetItemMeta>(design->Items().size())});
    const auto whole = Engine::Ref(Data::VehicleModelsManager::Instance())->CreateVehicleModel(design);

    // An island has more items than the vehicle has meshes, and the spare parts would hold its progress back.
    auto parts = whole->Parts();
    parts.resize(std::min(parts.size(), vehicle->Materials().size()));
    // The division rounds down: of 5 parts, the first 2 start out finished.
    for (std::size_t index = 0; index < parts.size() / 2; ++index)
        parts[index]->SetStage(parts[index]->StageCount());
    // `parts` is a trimmed copy, so a second model is needed to carry the shorter list and the
    // camouflage.
    vehicle->Init(
        std::make_shared<Data::VehicleModel>(design, whole->Icon(), whole->DisabledIcon(), parts, _camouflage));
}

void VehicleShowcase::BuildMore() {
    for (const auto& material : vehicle->Materials()) {
        if (const auto& part = material->Model; part && !part->IsFinished()) {
            // Rounds up, so that a part with few stages still moves on. With 3 steps, 7 stages
            // give (7 + 2) / 3 = 3 a press, and the part passes 3 and 6 and is capped at 7.
            // `_stepsPerPart` is the divisor and must be at least 1.
            const int stages = (part->StageCount() + _stepsPerPart - 1) / _stepsPerPart;
            part->SetStage(std::min(part->Stage() + stages, part->StageCount()));
            return material->UpdateProgressWithAnimation();
        }
    }
    // Reached only when no material has an unfinished part left, as the loop returns after
    // building one.
    for (const auto& part : vehicle->Model()->Parts())
        part->ResetProgress();
    vehicle->ResetProgress();
}

void VehicleShowcase::ToggleCamouflage() {
    vehicle->SetCamouflageEnabled(!vehicle->CamouflageEnabled());
}

} // namespace QuillmereGames::Fernhollow::DevTools
