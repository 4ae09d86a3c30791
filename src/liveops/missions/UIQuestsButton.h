#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {
class UIQuestsWindow;
}

namespace QuillmereGames::Fernhollow::Missions {

/// Opens the quests window from the button on its object. With missions switched off it shows, and opens, the daily
/// gift.
class UIQuestsButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIQuestsButton>& fields);

private:
    void Awake() override;
    void ShowFace();
    void OpenWindow();

    Engine::Ref<Engine::SceneObject> missionsButtonRoot, dailyRewardButtonRoot;

    Engine::Ref<UIQuestsWindow> questsWindow;
};

} // namespace QuillmereGames::Fernhollow::Missions
