/*
 * Leads a new player through the tutorial, level by level, in one long routine. For each level it
 * waits for a condition in the game, shows that level's steps through the overlay, and then stores
 * the next level in the runtime data, from which a later session resumes. Ads are off from the
 * start of a level's wait to the end of its steps. Switching accounts throws the routine away and
 * starts it again with the level of the new data.
 */
#include "world/tutorial/TutorialController.h"

#include "analytics/AnalyticsManager.h"
#include "engine/async/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "model/design/GameDesign.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/state/RuntimeData.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/MainMenusController.h"
#include "ui/framework/NavigationItem.h"
#include "ui/framework/UIAnimations.h"
#include "ui/screens/SettingsMenu.h"
#include "ui/screens/build/BuildItem.h"
#include "world/tutorial/TutorialOverlay.h"

namespace QuillmereGames::Fernhollow::CameraControls {

using Advertisement::AdsManager;
using Engine::Delay;
using Engine::Routine;
using Engine::WaitUntil;
using UserInterface::BuildItem;

namespace {
constexpr int CRYSTAL_GIFT = 15;

/// The input is held meanwhile, so a row that does not come is not waited for any longer than this.
constexpr double LONGEST_WAIT_FOR_ROW = 5;
} // namespace

COMPONENT(TutorialController);

void TutorialController::Describe(Engine::Fields<TutorialController>& fields) {
    FIELDS(_settings, _loading, _buildMenu, _overlay, _menus, _steps, _loginRewardsNav, _upgradeTab, _boosterBtn,
           _timewarpBtn, _spinnerBtn, _questsBtn);
}

// A reference into the runtime data, so assigning to it changes the stored level.
int& TutorialController::TutorialLevel() {
    return Runtime::RuntimeData::Instance().Levels().TutorialStep;
}

void TutorialController::Awake() {
    for (auto* event : {&_settings->OnLogIn, &_settings->OnLogOut, &_settings->OnDeleteAccount})
        event->AddListener(this, &TutorialController::OnAccountSwitch);
    StartRoutine(TutorialQueue());
}

void TutorialController::OnAccountSwitch() {
    // The old queue must end before a new one starts, or two would drive the same overlay. It may
    // have been stopped in the middle of a level, after turning ads off, so they are turned on
    // again here.
    StopAllRoutines();
    _overlay->Setup();
    AdsManager::Instance().SetEnabled(true);
    StartRoutine(TutorialQueue());
}

Routine TutorialController::TutorialQueue() {
    co_await Engine::NextFrame();
    // The stored level can be read only once the runtime data is initialized, so this wait comes
    // before everything that depends on it.
    co_await WaitUntil([this] { return _menus->Current() && Runtime::RuntimeData::Instance().Initialized(); });
    co_await UntilCurrent(_buildMenu);

    // Brings back what finished levels have unlocked. A stored level of 2, for example, shows the
    // upgrade tab but keeps the side buttons hidden and the login rewards locked.
    _upgradeTab->SetActive(TutorialLevel() > 1);
    ShowSideButtons(TutorialLevel() > 2);
    if (_loginRewardsNav)
        _loginRewardsNav->SetLocked(TutorialLevel() < 4);

    // The loop counts for itself, because a step may already have raised the stored level; the
    // assignment at the end then writes the same value again.
    for (int level = TutorialLevel(); level < FINISHED; ++level) {
        AdsManager::Instance().SetEnabled(false);
        co_await WaitForTrigger(level);
        co_await RunSteps(level);
        AdsManager::Instance().SetEnabled(true);
        TutorialLevel() = level + 1;
        if (level == 3)
            co_await UntilCurrent(_buildMenu);
    }
}

// Level 0 needs just the build menu. Levels 1 to 3 wait until a certain row has its requirements
// met, and later ones until the player can afford the build set at index 1.
Routine TutorialController::WaitForTrigger(int level) {
    switch (level) {
    case 0:
        co_await Delay(0.1);
        co_await UntilCurrent(_buildMenu);
        break;
    case 1:
        co_await WaitForUnlockedRow(2);
        break;
    case 2:
        co_await WaitForUnlockedRow(4);
        break;
    case 3:
        co_await WaitForUnlockedRow(5);
        co_await UntilCurrent(_buildMenu);
        break;
    default:
        co_await WaitUntil([this] {
            const BigNumber& price = Gameplay::GameDesign::BUILD_SETS().at(1)->PriceCash();
            // This level goes to the build sheet, which would take the offline offer away, even during its ad.
            return _menus->Current() != _loading && !Runtime::RuntimeData::Instance().UnpaidAbsence() &&
                   Currencies::CurrencyController::Instance().Cash().Balance() >= price;
        });
    }
}

Routine TutorialController::WaitForUnlockedRow(int id) {
    Engine::Ref<BuildItem> row;
    while (!row || !row->RequirementsMet()) {
        // Rows are made anew when the player travels.
        co_await Delay(row ? 0 : 0.1);
        // Looked at again after the wait, since the row may have gone in the meantime. A row that
        // is still there is kept and only its requirements are checked again.
        if (!row)
            row = FindRow(id);
    }
}

Routine TutorialController::RunSteps(int level) {
    _overlay->SetBlockRaycasts(true);
    // Gives the input back on every way out of this routine, not just after the last step.
    const Engine::Finally release([this] { _overlay->SetBlockRaycasts(false); });
    for (int index = FirstStepDue(level); index < std::ssize(_steps->Steps); ++index) {
        // The list holds the steps of all levels. The number reported below is therefore the place
        // in the whole list: the entry at index 4 is reported as 5, whatever its level.
        if (_steps->Steps[index].TutorialId != level)
            continue;
        co_await ProcessTaskIEnum(_steps->Steps[index]);
        Analytics::AnalyticsManager::Instance().OnTutorial(index + 1);
    }
}

int TutorialController::FirstStepDue(int level) const {
    auto& data = Runtime::RuntimeData::Instance();
    const auto island = data.Progress().GetSet(data.Levels().OpenedBuildSet, false);
    const bool firstItemBuilt = island && island->GetItemProgress(0) > 0;
    // The level is saved as done only after its last step, so a game quit after the purchase resumes behind it.
    int first = 0;
    // If the level's build step is at index 2 and the first item has progress, the answer is 3.
    // Otherwise it is 0, and RunSteps passes over the steps of other levels by itself.
    for (int index = 0; index < std::ssize(_steps->Steps); ++index)
        if (_steps->Steps[index].TutorialId == level && _steps->Steps[index].Name == BUILD_STEP_NAME && firstItemBuilt)
            first = index + 1;
    return first;
}

// The step is taken by value, so the routine has its own copy for as long as its waits last.
Routine TutorialController::ProcessTaskIEnum(TutorialStep step) {
    if (step.Name == BUILD_STEP_NAME) {
        co_await PointAtFirstRow(step);
        co_return;
    }
    // These two steps take place in the build menu, so it is opened first and given 0.3 seconds
    // before the overlay appears.
    if ((step.Name == UPGRADE_STEP_NAME || step.Name == MAP_STEP_NAME) && _menus->Current() != _buildMenu) {
        _menus->ShowBuildMenu();
        co_await Delay(0.3);
    }
    // Whatever a step introduces is shown or unlocked before the overlay comes up, not after the
    // player has answered it.
    if (step.Name == UPGRADE_STEP_NAME)
        _upgradeTab->SetActive(true);
    if (step.Name == BOOSTER_STEP_NAME)
        ShowSideButtons(true);
    if (step.Name == REWARDS_STEP_NAME && _loginRewardsNav)
        _loginRewardsNav->SetLocked(false);

    co_await ShowByKind(step);

    const auto* click = std::get_if<ClickTutorialStep>(&step.Kind);
    if (click && step.Name == BOOSTER_STEP_NAME) {
        // Reached only after the overlay's routine has ended, so the gift follows the click.
        // RunSteps goes on with its own level, and the steps that remain are still shown in this
        // session.
        Currencies::CrystalsController::Instance().AddCrystals(CRYSTAL_GIFT, "tutorial_crystals");
        // The level is saved as done together with its gift, or quitting before its last step would give that again.
        TutorialLevel() = step.TutorialId + 1;
        if (click->Button)
            UserInterface::UIAnimations::Instance().PlayCrystalsEffect(click->Button->Transform().Position(), 1);
        co_await Delay(0.2);
    }
}

Routine TutorialController::PointAtFirstRow(TutorialStep step) {
    const double giveUpAt = Engine::Time::Now() + LONGEST_WAIT_FOR_ROW;
    // Ends with or without a row. If none came, canPay gets null, the loop below does not run and
    // the tutorial moves on.
    co_await WaitUntil([&] { return FindRow(0) || Engine::Time::Now() >= giveUpAt; });
    const auto* click = std::get_if<ClickTutorialStep>(&step.Kind);
    // The tap through the cut-out buys even on a button that is off, and a price above the balance is refused, so the
    // step points only at a purchase that the player can pay and ends only once it is made.
    const auto canPay = [](const BuildItem* row) {
        const Engine::Button* buy = row ? row->BuyButton().Get() : nullptr;
        return buy && buy->Object().ActiveInHierarchy() && buy->Interactable();
    };
    for (Engine::Ref<BuildItem> row = FindRow(0); canPay(row.Get());) {
        // Progress is noted before the overlay is shown, so a purchase can be told from a tap that
        // bought nothing. From 0 to 1 ends the step; an unchanged 0 points at the button again if
        // it can still be paid.
        const int built = row->Site().Progress();
        row->Object().GetInParent<Engine::ScrollView>()->ScrollIntoView(row->Object().Require<Engine::RectTransform>());
        co_await _overlay->ShowClickTutorialIEnum(row->BuyButton(), step.Message,
                                                  click ? click->AreaOverwrite : Engine::Vec4(0));
        // The row may have been removed during the wait, so it is tested before use; once gone, it
        // also fails canPay and ends the loop.
        if (row && row->Site().Progress() > built)
            co_return;
    }
}

// Hands back the overlay's own routine for the caller to await. A kind that none of the tests
// match is shown as the start tutorial.
Routine TutorialController::ShowByKind(TutorialStep step) {
    if (const auto* message = std::get_if<MessageTutorialStep>(&step.Kind))
        return _overlay->ShowMessageTutorialIEnum(message->Image, step.Message, message->Subject);
    if (const auto* click = std::get_if<ClickTutorialStep>(&step.Kind))
        return _overlay->ShowClickTutorialIEnum(click->Button, step.Message, click->AreaOverwrite);
    if (std::holds_alternative<CoinsTutorialStep>(step.Kind))
        return _overlay->ShowCoinsTutorialIEnum();
    return _overlay->ShowStartTutorialIEnum();
}

Engine::Wait TutorialController::UntilCurrent(Engine::Ref<UserInterface::Menu> menu) const {
    // The menu is captured by value because the condition is still being checked after this call
    // has returned.
    return WaitUntil([this, menu] { return _menus->Current() == menu; });
}

// Searches afresh on each call and gives null while no row has that id, which callers must expect
// when rows are being remade.
BuildItem* TutorialController::FindRow(int id) const {
    for (BuildItem* row : _buildMenu->Object().GetAllInChildren<BuildItem>())
        if (row->Id() == id)
            return row;
    return nullptr;
}

void TutorialController::ShowSideButtons(bool shown) const {
    // Any of these buttons may be unset, and is then passed over.
    for (const auto& button : {_boosterBtn, _timewarpBtn, _spinnerBtn, _questsBtn})
        if (button)
            button->SetActive(shown);
}

} // namespace QuillmereGames::Fernhollow::CameraControls
