/*
 * Gives the quests button one of two faces, and one of two tabs to open, by whether missions are
 * switched on. The switch is asked for again on each tap and each load, so a change of account can
 * change both.
 */
#include "liveops/missions/UIQuestsButton.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "liveops/missions/MissionsManager.h"
#include "liveops/missions/UIQuestsWindow.h"

namespace QuillmereGames::Fernhollow::Missions {

COMPONENT(UIQuestsButton);

namespace {

MissionsManager& Manager() {
    return *Engine::Ref(MissionsManager::Instance());
}

} // namespace

void UIQuestsButton::Describe(Engine::Fields<UIQuestsButton>& fields) {
    FIELDS(missionsButtonRoot, dailyRewardButtonRoot);
}

void UIQuestsButton::Awake() {
    Object().Require<Engine::Button>().OnClick.AddListener(this, &UIQuestsButton::OpenWindow);
    // Looked up once here and kept for later taps.
    questsWindow = Engine::Scene::Find<UIQuestsWindow>();
    // The button may wake before the remote switch has been read.
    Manager().Loaded.AddListener(this, &UIQuestsButton::ShowFace);
    // Shows a face at once; the listener above corrects it after a load.
    ShowFace();
}

void UIQuestsButton::ShowFace() {
    missionsButtonRoot->SetActive(Manager().IsEnabled());
    dailyRewardButtonRoot->SetActive(!Manager().IsEnabled());
}

void UIQuestsButton::OpenWindow() {
    if (Manager().IsEnabled())
        questsWindow->OpenMissionsTab();
    else
        questsWindow->OpenDailyRewardsTab();
}

} // namespace QuillmereGames::Fernhollow::Missions
