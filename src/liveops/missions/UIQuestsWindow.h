#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
}

namespace QuillmereGames::Fernhollow::Missions {
class UIMissions;
}

namespace QuillmereGames::Fernhollow::UserInterface {
class Menu;
}

namespace QuillmereGames::Fernhollow {

class UITabButton;

/// The window with the missions on one tab and the daily gift on the other. It is no screen of the framework: it lies
/// over the screen it was opened from, and closes when another one comes up.
class UIQuestsWindow : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIQuestsWindow>& fields);

    /// With missions switched off, this opens the other tab.
    void OpenMissionsTab();
    void OpenDailyRewardsTab();
    void Close();

private:
    void Awake() override;
    void Update(float seconds) override;

    void Show();
    void Select(UITabButton& tab);

    Engine::Ref<Engine::SceneObject> root, dailyRewardTab;
    Engine::Ref<Engine::SceneObject> panel; ///< What springs up on opening.
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<UITabButton> missionsTabButton, dailyRewardsTabButton;
    Engine::Ref<Missions::UIMissions> missionsTab;

    Engine::Ref<UserInterface::Menu> screenBelow;
    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow
