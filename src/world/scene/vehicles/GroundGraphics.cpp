/*
 * Copies the name and build progress of the scene's vehicle into labels and a fill image on every
 * frame. The progress controller is looked up once on waking, while the vehicle and its model are
 * asked for again in each update.
 */
#include "world/scene/vehicles/GroundGraphics.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "world/scene/vehicles/ProgressController.h"
#include "world/scene/vehicles/VehicleMaterialController.h"
#include "world/scene/vehicles/VehicleModel.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Scene {

using Vehicles::ProgressController;

COMPONENT(GroundGraphics);

void GroundGraphics::Describe(Engine::Fields<GroundGraphics>& fields) {
    FIELDS(_nameTexts, _progressTexts, _progressCircle);
}

void GroundGraphics::Awake() {
    progressController = Engine::Scene::Find<ProgressController>();
}

void GroundGraphics::Update(float) {
    const auto* vehicle = progressController ? ProgressController::Vehicle() : nullptr;
    if (!vehicle || !vehicle->Model())
        return;

    const float progress = progressController->Progress();
    for (const auto& label : _nameTexts)
        label->SetText(vehicle->Model()->GameDesign().Name());
    // The cast drops the fraction: a progress of 0.759 reads 75%, and 0.999 still reads 99%. The
    // circle below takes the unrounded value.
    for (const auto& label : _progressTexts)
        label->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
    _progressCircle->SetFillAmount(progress);
}

} // namespace QuillmereGames::Fernhollow::Scene
