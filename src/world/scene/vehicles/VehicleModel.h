#pragma once

#include "engine/base/DateTime.h"
#include "model/design/BuildSetDesign.h"
#include "model/design/BuildSetType.h"
#include "world/scene/vehicles/VehiclePartModel.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Engine {
class Texture;
}

namespace QuillmereGames::Fernhollow::Data {

/// A vehicle whose parts are the items of an island's design. Nothing of it is saved.
class VehicleModel {
public:
    using PartList = std::vector<std::shared_ptr<VehiclePartModel>>;

    VehicleModel(std::shared_ptr<const Gameplay::BuildSetDesign> design, std::shared_ptr<Engine::Sprite> icon,
                 std::shared_ptr<Engine::Sprite> disabledIcon, PartList parts,
                 std::shared_ptr<Engine::Texture> camouflage);

    const Gameplay::BuildSetDesign& GameDesign() const { return *design; }
    Gameplay::BuildSetType BuildSetType() const { return Gameplay::BuildSetType::DEBUG; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return icon; }
    const std::shared_ptr<Engine::Sprite>& DisabledIcon() const { return disabledIcon; }
    const PartList& Parts() const { return parts; }
    const std::shared_ptr<Engine::Texture>& Camouflage() const { return camouflage; }

    /// One answer for each of the part's requirements; a single true for a part that has none.
    std::vector<bool> PartMetRequirements(const VehiclePartModel& part) const;

    bool IsOpen = false;
    int CampaignLevel = 0;
    std::string CampaignPosition;
    BigNumber CampaignHealth;
    std::optional<Engine::DateTime> UltimateActivationTime;

private:
    std::shared_ptr<const Gameplay::BuildSetDesign> design;
    std::shared_ptr<Engine::Sprite> icon, disabledIcon;
    PartList parts;
    std::shared_ptr<Engine::Texture> camouflage;
};

} // namespace QuillmereGames::Fernhollow::Data
