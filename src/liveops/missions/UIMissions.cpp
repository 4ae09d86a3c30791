/*
 * Keeps a list of mission rows in step with the manager's current missions. Init builds the rows,
 * a claim either hands its row the next mission or removes the row, and following a mission's
 * location closes the whole window.
 */
#include "liveops/missions/UIMissions.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "liveops/missions/MissionsManager.h"
#include "liveops/missions/UIMissionItem.h"
#include "liveops/missions/UIQuestsWindow.h"

namespace QuillmereGames::Fernhollow::Missions {

COMPONENT(UIMissions);

void UIMissions::Describe(Engine::Fields<UIMissions>& fields) {
    FIELDS(root, missionsRoot, noMissionsRoot, missionItemPrefab);
}

void UIMissions::Init(UIQuestsWindow& window) {
    questsWindow = window;
    while (!missionItems.empty())
        DestroyRow(*missionItems.back());
    // The map is sorted by type, so rows follow the order of the enum.
    for (const auto& [type, mission] : Engine::Ref(MissionsManager::Instance())->CurrentMissions()) {
        auto& row = missionItemPrefab->Instantiate<UIMissionItem>(*missionsRoot);
        row.SetMission(mission);
        row.OnRewardClaimed.AddListener(this, &UIMissions::OnMissionRewardClaimed);
        row.OnLocationOpen.AddListener(this, &UIMissions::OnMissionLocationOpen);
        missionItems.emplace_back(row);
    }
    noMissionsRoot->SetActive(missionItems.empty());
}

void UIMissions::Open() {
    root->SetActive(true);
    for (const auto& row : missionItems)
        row->UpdateVisuals();
}

void UIMissions::Close() {
    root->SetActive(false);
}

void UIMissions::OnMissionRewardClaimed(UIMissionItem& row) {
    // This call also records the claimed mission and saves it, so it must run for each claim, even
    // if no row were to follow.
    if (const auto next = Engine::Ref(MissionsManager::Instance())->StartNextMission(row.Mission()->MissionType()))
        row.SetMission(next);
    else
        DestroyRow(row);
}

void UIMissions::OnMissionLocationOpen() {
    questsWindow->Close();
}

void UIMissions::DestroyRow(UIMissionItem& row) {
    std::erase(missionItems, &row);
    row.OnRewardClaimed.RemoveListeners(this);
    row.OnLocationOpen.RemoveListeners(this);
    row.Object().SetActive(false);
    // Destroyed after the listeners are removed and the object is hidden, as those steps still use
    // the row.
    row.Object().Destroy();
    // Checked after the erase, so removing the last row brings up the empty note.
    noMissionsRoot->SetActive(missionItems.empty());
}

} // namespace QuillmereGames::Fernhollow::Missions
