/*
 * Ties a vehicle's design, icons, parts and camouflage together and checks a part's requirements
 * against the current stages of its sibling parts.
 */
#include "world/scene/vehicles/VehicleModel.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Data {

VehicleModel::VehicleModel(std::shared_ptr<const Gameplay::BuildSetDesign> design, std::shared_ptr<Engine::Sprite> icon,
                           std::shared_ptr<Engine::Sprite> disabledIcon, PartList parts,
                           std::shared_ptr<Engine::Texture> camouflage)
    : design(std::move(design)),
      icon(std::move(icon)),
      disabledIcon(std::move(disabledIcon)),
      parts(std::move(parts)),
      camouflage(std::move(camouflage)) {}

std::vector<bool> VehicleModel::PartMetRequirements(const VehiclePartModel& part) const {
    const auto& requirements = part.GameDesign().Requirements();
    if (requirements.empty())
        return {true};

    std::vector<bool> met;
    met.reserve(requirements.size());
    for (const Gameplay::ItemRequirement& required : requirements)
        met.push_back(std::ranges::any_of(parts, [&](const auto& other) {
            // Items are matched by address, so a requirement must point at the very design object
            // that a part here was made with; one for an item outside this vehicle is unmet. With
            // 2 stages required, a sibling at stage 3 gives true and one at stage 1 gives false.
            return &other->GameDesign() == required.item && other->Stage() >= required.stages;
        }));
    return met;
}

} // namespace QuillmereGames::Fernhollow::Data
