#pragma once

#include "engine/scene/Component.h"
#include "world/scene/vehicles/VehicleModel.h"

#include <map>

namespace QuillmereGames::Fernhollow::Data {

struct VehicleIconHolder {
    static void Describe(Engine::Fields<VehicleIconHolder>& fields);

    std::shared_ptr<Engine::Sprite> Icon, DisabledIcon;
    Gameplay::BuildSetType Type = Gameplay::BuildSetType::ISLAND1;
};

/// Holds the vehicle models by type. No type has a vehicle of its own, so the map is empty unless code adds to it.
class VehicleModelsManager : public Engine::Component {
public:
    using ModelMap = std::map<Gameplay::BuildSetType, std::shared_ptr<VehicleModel>>;

    static void Describe(Engine::Fields<VehicleModelsManager>& fields);
    /// Null in a scene without one.
    static VehicleModelsManager* Instance();

    /// Built on first use. No entry is null.
    ModelMap& VehicleModels();
    void ResetVehicles();

    /// A model whose parts are the design's items. It is not added to the map.
    std::shared_ptr<VehicleModel>
    CreateVehicleModel(const std::shared_ptr<const Gameplay::BuildSetDesign>& design) const;

private:
    static std::shared_ptr<VehicleModel> CreateVehicleModel(Gameplay::BuildSetType) { return nullptr; }
    ModelMap CreateVehicleModels() const;

    std::vector<VehicleIconHolder> _vehicleIcons;

    std::vector<Gameplay::BuildSetType> vehicleTypes{Gameplay::BuildSetType::ISLAND1};
    std::optional<ModelMap> vehicleModels;
};

} // namespace QuillmereGames::Fernhollow::Data
