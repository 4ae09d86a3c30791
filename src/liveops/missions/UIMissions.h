#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {
class UIQuestsWindow;
}

namespace QuillmereGames::Fernhollow::Engine {
class Prefab;
}

namespace QuillmereGames::Fernhollow::Missions {

class UIMissionItem;

/// The missions tab of the quests window: a row for each current mission. A claimed row moves on to the next mission
/// of its type, or goes.
class UIMissions : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIMissions>& fields);

    /// Builds the rows afresh.
    void Init(UIQuestsWindow& window);
    void Open();
    void Close();

private:
    void OnMissionRewardClaimed(UIMissionItem& row);
    void OnMissionLocationOpen();
    void DestroyRow(UIMissionItem& row);

    Engine::Ref<Engine::SceneObject> root, missionsRoot, noMissionsRoot;
    std::shared_ptr<Engine::Prefab> missionItemPrefab;

    Engine::Ref<UIQuestsWindow> questsWindow;
    std::vector<Engine::Ref<UIMissionItem>> missionItems;
};

} // namespace QuillmereGames::Fernhollow::Missions
