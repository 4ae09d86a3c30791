#pragma once

#include "liveops/missions/Mission.h"

namespace QuillmereGames::Fernhollow::Missions {

/// Make a number of store purchases. Those made before the mission appeared count too.
class PurchaseMission : public Mission {
public:
    explicit PurchaseMission(int target) : targetPurchasesCount(target) {}

    int TargetPurchasesCount() const { return targetPurchasesCount; }

    Missions::MissionType MissionType() const override { return MissionType::PURCHASE; }
    bool CanCollect() const override;
    float Progress() const override;
    std::string ProgressText() const override;
    void OpenLocation() const override;
    bool IsSameTarget(const Mission& other) const override;
    Engine::Task<> LoadSave(std::string save) override;
    Engine::Task<std::string> GetSavePref() const override;

private:
    int targetPurchasesCount;
};

} // namespace QuillmereGames::Fernhollow::Missions
