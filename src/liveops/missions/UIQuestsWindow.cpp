/*
 * Runs a window with two tabs, one of which is always marked while it is open. Both ways in, the
 * public calls and a tap on a tab, end in the same Open methods, which show the window, swap the
 * contents and mark the tab. The mission rows are built on the first showing and again after a
 * user's missions have loaded.
 */
#include "liveops/missions/UIQuestsWindow.h"

#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "liveops/missions/MissionsManager.h"
#include "liveops/missions/UIMissions.h"
#include "liveops/missions/UITabButton.h"
#include "ui/framework/MainMenusController.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(UIQuestsWindow);

namespace {

Missions::MissionsManager& Manager() {
    return *Engine::Ref(Missions::MissionsManager::Instance());
}

Engine::Ref<UserInterface::Menu> CurrentScreen() {
    const auto* menus = UserInterface::MainMenusController::Instance();
    // Null when there is no menu controller, which then also compares equal in Update.
    return menus ? menus->Current() : nullptr;
}

} // namespace

void UIQuestsWindow::Describe(Engine::Fields<UIQuestsWindow>& fields) {
    FIELDS(root, panel, closeButton, missionsTabButton, dailyRewardsTabButton, missionsTab, dailyRewardTab);
}

void UIQuestsWindow::Awake() {
    closeButton->OnClick.AddListener(this, &UIQuestsWindow::Close);
    missionsTabButton->OnTabOpen.AddListener(this, &UIQuestsWindow::OpenMissionsTab);
    dailyRewardsTabButton->OnTabOpen.AddListener(this, &UIQuestsWindow::OpenDailyRewardsTab);
    // The rows hold the missions of the user they were built for.
    Manager().Loaded.AddListener(this, [this] {
        // Makes the next Show read the switch and build the rows again.
        initialized = false;
        Close();
    });
}

void UIQuestsWindow::Update(float) {
    // The screen was noted in Show; a different one now means the player has moved on.
    if (root->ActiveSelf() && CurrentScreen() != screenBelow)
        Close();
}

void UIQuestsWindow::OpenMissionsTab() {
    if (!Manager().IsEnabled()) {
        Engine::Log::Warning("Missions is disabled!");
        // Falls back before Show, so the missions tab is not opened while switched off.
        OpenDailyRewardsTab();
        return;
    }
    // Show goes first: it may have to build the rows that Open then refreshes.
    Show();
    missionsTab->Open();
    dailyRewardTab->SetActive(false);
    Select(*missionsTabButton);
}

void UIQuestsWindow::OpenDailyRewardsTab() {
    Show();
    missionsTab->Close();
    dailyRewardTab->SetActive(true);
    Select(*dailyRewardsTabButton);
}

void UIQuestsWindow::Close() {
    root->SetActive(false);
    missionsTab->Close();
    dailyRewardTab->SetActive(false);
}

void UIQuestsWindow::Show() {
    if (!std::exchange(initialized, true)) {
        missionsTabButton->Object().SetActive(Manager().IsEnabled());
        if (Manager().IsEnabled())
            missionsTab->Init(*this);
    }
    // Switching tabs in an open window keeps the noted screen and does not replay the animation.
    if (root->ActiveSelf())
        return;
    screenBelow = CurrentScreen();
    root->SetActive(true);
    // Starts at 85% and grows to full size in a quarter of a second; OutBack overshoots slightly
    // before settling.
    panel->Transform().SetLocalScale(Engine::Vec3(0.85f));
    Engine::Tween::Scale(panel, 1, 0.25f).SetEase(Engine::Ease::OutBack);
}

void UIQuestsWindow::Select(UITabButton& tab) {
    Engine::SceneObject& object = tab.Object();
    // Moves the tab to the end of its siblings: among three children, index 2.
    object.SetSiblingIndex(static_cast<int>(object.Parent()->Children().size()) - 1);
    for (const auto& button : {missionsTabButton, dailyRewardsTabButton})
        button->SetStateWithoutNotify(button == &tab);
}

} // namespace QuillmereGames::Fernhollow
