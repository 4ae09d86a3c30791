#pragma once

#include "foundations/BigNumber.h"
#include "model/design/BuildSetDesignMeta.h"

namespace QuillmereGames::Fernhollow::Gameplay {

class BuildSetItemDesign;

/// An item of the same island, and the number of its stages that must be built first.
struct ItemRequirement {
    const BuildSetItemDesign* item;
    int stages;
};

/// One item of an island: its prices, its income, and what must stand before it can be built.
class BuildSetItemDesign {
public:
    virtual ~BuildSetItemDesign() = default;
    BuildSetItemDesign(const BuildSetItemDesign&) = delete;
    BuildSetItemDesign& operator=(const BuildSetItemDesign&) = delete;

    /// The item's position in its island.
    int Id() const { return id; }
    int StagesCount() const { return stagesCount; }

    /// These are empty until the island's `InitializeMeta`.
    const std::string& Name() const { return meta.Name; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return meta.Icon; }
    const Engine::Ref<Engine::SceneObject>& SceneItem() const { return meta.SceneItem; }

    /// Income per second of each built stage, before upgrades, prestige and boosts.
    const BigNumber& Production() const { return production; }

    /// Entry s is the price of stage s + 1.
    const std::vector<BigNumber>& BuildCosts() const { return buildCosts; }

    /// Entry u raises the upgrade level from u to u + 1. A price of zero means a rewarded ad.
    const std::vector<BigNumber>& UpgradeCosts() const { return upgradeCosts; }

    const std::vector<ItemRequirement>& Requirements() const { return requirements; }

    /// When not empty, it is shown in place of the list of requirements.
    const std::string& RequirementsText() const { return requirementsText; }

protected:
    BuildSetItemDesign(int id, BigNumber production, std::vector<BigNumber> upgradeCosts, int stagesCount,
                       std::vector<ItemRequirement> requirements, std::string requirementsText)
        : id(id),
          stagesCount(stagesCount),
          production(std::move(production)),
          upgradeCosts(std::move(upgradeCosts)),
          requirements(std::move(requirements)),
          requirementsText(std::move(requirementsText)) {}

    void SetBuildCosts(std::vector<BigNumber> costs) { buildCosts = std::move(costs); }

private:
    friend class BuildSetDesign;

    int id;
    int stagesCount;
    BigNumber production;
    std::vector<BigNumber> buildCosts;
    std::vector<BigNumber> upgradeCosts;
    std::vector<ItemRequirement> requirements;
    std::string requirementsText;
    BuildSetItemMeta meta;
};

} // namespace QuillmereGames::Fernhollow::Gameplay
