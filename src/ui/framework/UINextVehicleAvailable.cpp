/*
 * Runs an endless routine, from enabling to disabling, that sets the indicator from a scan of the
 * vehicle models. The scan ends at the first closed vehicle that the cash covers.
 */
#include "ui/framework/UINextVehicleAvailable.h"

#include "engine/async/Waits.h"
#include "engine/scene/Fields.h"
#include "model/economy/CurrencyController.h"
#include "world/scene/vehicles/VehicleModelsManager.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow {

namespace {
bool CanAffordAVehicle() {
    // While there is no manager the answer is false and the indicator stays off. A price equal to
    // the balance counts as affordable.
    auto* manager = Data::VehicleModelsManager::Instance();
    return manager && std::ranges::any_of(manager->VehicleModels(), [](const auto& entry) {
               const Data::VehicleModel& model = *entry.second;
               return !model.IsOpen &&
                      model.GameDesign().PriceCash() <= Currencies::CurrencyController::Instance().Cash().Balance();
           });
}
} // namespace

COMPONENT(UINextVehicleAvailable);

void UINextVehicleAvailable::Describe(Engine::Fields<UINextVehicleAvailable>& fields) {
    FIELDS(vehicleAvailableIndicator);
}

Engine::Routine UINextVehicleAvailable::KeepRefreshing() {
    while (true) {
        // The check comes before the wait, so enabling the component does not begin with a second
        // of an outdated indicator.
        vehicleAvailableIndicator->SetActive(CanAffordAVehicle());
        co_await Engine::Delay(1);
    }
}

} // namespace QuillmereGames::Fernhollow
