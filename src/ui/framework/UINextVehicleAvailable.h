#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow {

/// Shows its indicator while the cash would pay for a vehicle that is not yet open. It looks once a second.
class UINextVehicleAvailable : public Engine::Component {
public:
    static void Describe(Engine::Fields<UINextVehicleAvailable>& fields);

private:
    void OnEnable() override { StartRoutine(KeepRefreshing()); }
    void OnDisable() override { StopAllRoutines(); }
    Engine::Routine KeepRefreshing();

    Engine::Ref<Engine::SceneObject> vehicleAvailableIndicator;
};

} // namespace QuillmereGames::Fernhollow
