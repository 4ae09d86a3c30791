#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "model/design/BuildSetType.h"

namespace QuillmereGames::Fernhollow::Data {
class VehicleModel;
}

namespace QuillmereGames::Fernhollow::Engine {
class Texture;
}

namespace QuillmereGames::Fernhollow::Vehicles {

class VehicleMaterial;

/// Stands on a vehicle's root and ties the meshes under it to the parts of a model.
class VehicleMaterialController : public Engine::Component {
public:
    static void Describe(Engine::Fields<VehicleMaterialController>& fields);

    void Init(std::shared_ptr<Data::VehicleModel> vehicle);
    /// Takes up the active meshes that use the part shader, one for each object name.
    void ScanForMaterials();
    void ResetProgress();
    void UpdateProgress();

    Gameplay::BuildSetType Type() const { return _type; }
    /// Null until `Init`.
    const std::shared_ptr<Data::VehicleModel>& Model() const { return model; }
    void SetModel(std::shared_ptr<Data::VehicleModel> vehicle);
    /// In the order in which they were found.
    const std::vector<Engine::Ref<VehicleMaterial>>& Materials() const { return materials; }

    /// These are read from the first material and written to all.
    std::shared_ptr<Engine::Texture> Camouflage() const;
    void SetCamouflage(const std::shared_ptr<Engine::Texture>& texture);
    bool CamouflageEnabled() const;
    void SetCamouflageEnabled(bool enabled);

private:
    bool HasMaterialNamed(const std::string& name) const;

    Gameplay::BuildSetType _type = Gameplay::BuildSetType::ISLAND1;

    std::vector<Engine::Ref<VehicleMaterial>> materials;
    std::shared_ptr<Data::VehicleModel> model;
};

} // namespace QuillmereGames::Fernhollow::Vehicles
