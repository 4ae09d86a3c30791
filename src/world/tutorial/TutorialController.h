#pragma once

#include "world/tutorial/TutorialSteps.h"

namespace QuillmereGames::Fernhollow::UserInterface {
class BuildItem;
class MainMenusController;
class Menu;
class NavigationItem;
class SettingsMenu;
} // namespace QuillmereGames::Fernhollow::UserInterface

namespace QuillmereGames::Fernhollow::CameraControls {

class TutorialOverlay;

/// Leads a new player through five levels of steps. Each level waits for its trigger with interstitials off, holds
/// the input while its steps run, and brings out more of the interface. The level reached is saved.
class TutorialController : public Engine::Component {
public:
    static constexpr int FINISHED = 5;
    static constexpr std::string_view BUILD_STEP_NAME = "Build Item";
    static constexpr std::string_view UPGRADE_STEP_NAME = "Upgrade Item";
    static constexpr std::string_view BOOSTER_STEP_NAME = "Booster Menu";
    static constexpr std::string_view MAP_STEP_NAME = "Map";
    static constexpr std::string_view REWARDS_STEP_NAME = "Login Rewards";

    static void Describe(Engine::Fields<TutorialController>& fields);

    /// The level to run next.
    static int& TutorialLevel();

private:
    void Awake() override;
    void OnAccountSwitch();

    Engine::Routine TutorialQueue();
    Engine::Routine WaitForTrigger(int level);
    Engine::Routine WaitForUnlockedRow(int id);
    Engine::Routine RunSteps(int level);
    /// The position in `Steps` where the level begins: behind its purchase, when that is made.
    int FirstStepDue(int level) const;
    Engine::Routine ProcessTaskIEnum(TutorialStep step);
    Engine::Routine PointAtFirstRow(TutorialStep step);
    Engine::Routine ShowByKind(TutorialStep step);

    Engine::Wait UntilCurrent(Engine::Ref<UserInterface::Menu> menu) const;
    UserInterface::BuildItem* FindRow(int id) const;
    void ShowSideButtons(bool shown) const;

    Engine::Ref<UserInterface::SettingsMenu> _settings;
    Engine::Ref<UserInterface::Menu> _loading, _buildMenu;
    Engine::Ref<TutorialOverlay> _overlay;
    Engine::Ref<UserInterface::MainMenusController> _menus;
    Engine::Ref<TutorialStepsCollection> _steps;
    Engine::Ref<UserInterface::NavigationItem> _loginRewardsNav;
    Engine::Ref<Engine::SceneObject> _upgradeTab, _boosterBtn, _timewarpBtn, _spinnerBtn, _questsBtn;
};

} // namespace QuillmereGames::Fernhollow::CameraControls
