/*
 * Pays out a mission and compares mission kinds for the subclasses. Collecting passes three gates
 * in turn: the goal is met, the reward is not yet taken, and the manager agrees to pay.
 */
#include "liveops/missions/Mission.h"

#include "liveops/missions/MissionsManager.h"
#include "model/economy/CrystalsController.h"

namespace QuillmereGames::Fernhollow::Missions {

bool Mission::Collect() {
    if (!CanCollect()) {
        Engine::Log::Error("Can't collect reward. Mission is not complete.");
        return false;
    }
    if (isCollected) {
        Engine::Log::Error("Can't collect reward. Mission reward already collected.");
        return false;
    }
    const auto* manager = MissionsManager::Instance();
    if (!manager || !manager->MayPay(*this))
        return false;
    Currencies::CrystalsController::Instance().AddCrystals(Reward, "mission_reward");
    // StartNextMission reads this flag to tell a collected mission, to be recorded and saved, from
    // one that is merely replaced.
    isCollected = true;
    return true;
}

bool Mission::IsSameKind(const Mission& other) const {
    if (other.MissionType() == MissionType())
        return true;
    Engine::Log::Warning("Invalid mission target comparison. Type mismatch " + Engine::TypeName(typeid(*this)) +
                         " vs " + Engine::TypeName(typeid(other)));
    return false;
}

} // namespace QuillmereGames::Fernhollow::Missions
