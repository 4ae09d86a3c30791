/*
 * Declares the mission that asks for a cash balance above a target.
 */
#pragma once

#include "foundations/BigNumber.h"
#include "liveops/missions/Mission.h"

namespace QuillmereGames::Fernhollow::Missions {

/// Hold more cash than the target. Collecting spends none of it.
class CollectCashMission : public Mission {
public:
    // Takes the target as given; it must be above zero, since Progress divides by it.
    explicit CollectCashMission(BigNumber target) : targetAmount(std::move(target)) {}

    const BigNumber& TargetAmount() const { return targetAmount; }

    Missions::MissionType MissionType() const override { return MissionType::COLLECT_CASH; }
    bool CanCollect() const override;
    float Progress() const override;
    std::string ProgressText() const override;
    // There is no place to go, yet CanOpenLocation stays true, so the row's go button still works
    // and merely closes the window.
    void OpenLocation() const override {}
    bool IsSameTarget(const Mission& other) const override;
    Engine::Task<> LoadSave(std::string save) override;
    Engine::Task<std::string> GetSavePref() const override;

private:
    BigNumber targetAmount;
};

} // namespace QuillmereGames::Fernhollow::Missions
