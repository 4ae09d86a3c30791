#pragma once

#include "engine/scene/Event.h"
#include "model/design/BuildSetItemDesign.h"

#include <array>

namespace QuillmereGames::Fernhollow::Data {

/// One part of a vehicle: how far it is built and upgraded, and what its next stages cost and yield.
class VehiclePartModel {
public:
    /// What each upgrade level, from 1 up, adds to the production.
    static constexpr std::array<Engine::Decimal, 6> UPGRADE_PERCENTAGE = {
        {{5, 2}, {1, 1}, {15, 2}, {2, 1}, {25, 2}, {5, 1}}};

    VehiclePartModel(int id, std::shared_ptr<const Gameplay::BuildSetItemDesign> design)
        : id(id), design(std::move(design)) {}

    /// From 1, in the order of the design.
    int Id() const { return id; }
    const Gameplay::BuildSetItemDesign& GameDesign() const { return *design; }
    const std::string& Name() const { return design->Name(); }
    const std::string& RequirementsText() const { return design->RequirementsText(); }

    int StageCount() const { return design->StagesCount(); }
    int Stage() const { return stage; }
    void SetStage(int value);
    /// From 0 to 1.
    float Progress() const { return static_cast<float>(stage) / static_cast<float>(StageCount()); }
    bool IsFinished() const { return stage == StageCount(); }
    void ResetProgress();

    static int MaxUpgradeLevel() { return static_cast<int>(UPGRADE_PERCENTAGE.size()); }
    const BigNumber& UpgradeCost() const { return design->UpgradeCosts().at(UpgradeLevel); }

    BigNumber Production() const { return ProductionOf(stage); }
    /// These two count no further than the last stage.
    BigNumber CalculateAddedProduction(int amount) const;
    BigNumber CalculateBuildCost(int amount) const;
    /// How many stages `money` buys. It becomes their price, or that of the next stage when it buys none.
    int CalculateBuildAmount(BigNumber& money) const;

    int UpgradeLevel = 0;
    Engine::Event<> OnPartFinished;

private:
    int StagesLeft() const { return StageCount() - stage; }
    BigNumber ProductionOf(int stages) const;

    int id;
    std::shared_ptr<const Gameplay::BuildSetItemDesign> design;
    int stage = 0;
};

} // namespace QuillmereGames::Fernhollow::Data
