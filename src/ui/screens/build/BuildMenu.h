#pragma once

#include "ui/framework/Menu.h"

namespace QuillmereGames::Fernhollow::Engine {
class CanvasGroup;
class RectTransform;
class ScrollView;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

class MenuTab;
class SheetPanel;

/// The screen that the game is played on: the sheet with its build and upgrades tabs, and the buttons at the sides of
/// the island. Its object stays active while it is hidden.
class BuildMenu : public Menu {
public:
    static void Describe(Engine::Fields<BuildMenu>& fields);

    void Setup() override;
    void Show() override;
    void Hide() override;

    void ToggleBuildItems();
    void ToggleBuildUpgrades();
    void SetBuildActive() { Activate(*_items, *_buildTab); }
    void SetUpgradesActive() { Activate(*_upgrades, *_upgradeTab); }

private:
    void Activate(SheetPanel& panel, MenuTab& tab);
    Engine::Routine SwitchTab(bool toBuild);
    void HidePanels();
    void SlideSideButtonsIn();

    Engine::Ref<Engine::ScrollView> _scrollView;
    Engine::Ref<SheetPanel> _items, _upgrades;
    Engine::Ref<MenuTab> _buildTab, _upgradeTab;
    Engine::Ref<Engine::RectTransform> _boostsBtn, _timewarpsBtn, _rouletteBtn, _zoomBtn, _root;
    float _fadeInSpeed = 0.2f;
    float _fadeOutSpeed = 0.1f;
    float _delayBetweenTabs = 0.3f;

    Engine::Ref<Engine::CanvasGroup> group;
    float rightSideBtnPosition = 0, leftSideBtnPosition = 0;
    Engine::RoutineHandle tabSwitch;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
