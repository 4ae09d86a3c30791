#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Vehicles {

class VehicleMaterialController;

/// Knows how far the scene's vehicle is built.
class ProgressController : public Engine::Component {
public:
    static void Describe(Engine::Fields<ProgressController>& fields);

    /// Null in a scene without one.
    static VehicleMaterialController* Vehicle();
    /// The mean over the vehicle's parts; 0 without a vehicle, a model or parts.
    float Progress() const;
    /// Resets the parts of every model that the manager holds, and hides the scene's vehicle.
    void ResetProgress();
};

} // namespace QuillmereGames::Fernhollow::Vehicles
