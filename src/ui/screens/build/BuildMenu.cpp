/*
 * Slides the build sheet in and out and switches between its two tabs. Setup records where the
 * side buttons rest, so it must run before Show. Show raises the sheet, then opens the build tab
 * and slides the buttons in; Hide lowers it and closes both panels. A tab tap goes through
 * SwitchTab, whose handle in tabSwitch lets a later tap, or Hide, cancel a page still to come.
 */
#include "ui/screens/build/BuildMenu.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui/framework/MenuTab.h"
#include "ui/screens/build/SheetPanel.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Engine::Ease;
using Engine::RectTransform;
using Engine::Tween;

namespace {

constexpr float SIDE_BUTTON_TRAVEL = 80;
constexpr float SIDE_BUTTON_SECONDS = 0.15f;

// A scene may leave out any of the side buttons.

void PlaceAt(const Engine::Ref<RectTransform>& button, float x) {
    if (!button)
        return;
    // Ends a slide left over from an earlier Show, which would otherwise pull the button away from
    // x again.
    Tween::CancelAll(button);
    button->SetAnchoredPosition({x, button->AnchoredPosition().y});
}

void SlideTo(const Engine::Ref<RectTransform>& button, float x, float delay) {
    if (button)
        Tween::MoveAnchoredX(button, x, SIDE_BUTTON_SECONDS).SetEase(Ease::OutBack).SetDelay(delay);
}

} // namespace

COMPONENT(BuildMenu);

void BuildMenu::Describe(Engine::Fields<BuildMenu>& fields) {
    fields.Inherit<Menu>();
    FIELDS(_scrollView, _items, _upgrades, _buildTab, _upgradeTab, _boostsBtn, _timewarpsBtn, _rouletteBtn, _zoomBtn,
           _root, _fadeInSpeed, _fadeOutSpeed, _delayBetweenTabs);
    ACTIONS(ToggleBuildItems, ToggleBuildUpgrades);
}

void BuildMenu::Setup() {
    group = Object().Require<Engine::CanvasGroup>();
    group->SetInput(false);
    group->SetAlpha(0);
    // Lowers the sheet by half its height, the same place that Hide slides it to.
    _root->SetAnchoredPosition({_root->AnchoredPosition().x, -_root->Size().y / 2});
    // The boosts button's x serves as the resting place of all three buttons on the right.
    rightSideBtnPosition = _boostsBtn ? _boostsBtn->AnchoredPosition().x : 0;
    leftSideBtnPosition = _zoomBtn ? _zoomBtn->AnchoredPosition().x : 0;
}

void BuildMenu::Show() {
    // A fade still running from Hide would take the alpha back to 0.
    Tween::CancelAll(group);
    group->SetAlpha(1);
    // Input is on from the start of the slide, so a tab can be tapped before it ends. With the
    // defaults, a tap at 0.1 s opens its page at 0.4 s, well after the slide ends at 0.2 s.
    group->SetInput(true);
    for (const auto& button : {_boostsBtn, _timewarpsBtn, _rouletteBtn})
        PlaceAt(button, rightSideBtnPosition + SIDE_BUTTON_TRAVEL);
    PlaceAt(_zoomBtn, leftSideBtnPosition - SIDE_BUTTON_TRAVEL);

    Tween::CancelAll(_root);
    Tween::MoveAnchoredY(_root, 0, _fadeInSpeed).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // A tab that was tapped during the slide wins.
        if (!tabSwitch.IsRunning())
            SetBuildActive();
        SlideSideButtonsIn();
    });
}

void BuildMenu::SlideSideButtonsIn() {
    // The delays stagger the buttons; the last ones arrive after 0.08 + 0.15 = 0.23 s.
    SlideTo(_boostsBtn, rightSideBtnPosition, 0);
    SlideTo(_timewarpsBtn, rightSideBtnPosition, 0.04f);
    SlideTo(_rouletteBtn, rightSideBtnPosition, 0.08f);
    SlideTo(_zoomBtn, leftSideBtnPosition, 0.08f);
}

void BuildMenu::Hide() {
    HidePanels();
    Tween::Alpha(group, 0, _fadeOutSpeed);
    Tween::CancelAll(_root);
    Tween::MoveAnchoredY(_root, -_root->Size().y / 2, _fadeOutSpeed).SetEase(Ease::InCubic).OnComplete(this, [this] {
        // Repeated because input stays on during the slide, so a tab tap may have started another
        // switch since the first call.
        HidePanels();
        group->SetInput(false);
        _buildTab->SetActive(false);
        _upgradeTab->SetActive(false);
    });
}

void BuildMenu::HidePanels() {
    // Comes first, since a waiting switch would bring a panel back after both were hidden.
    tabSwitch.Stop();
    _items->SetShow(false);
    _upgrades->SetShow(false);
}

void BuildMenu::ToggleBuildItems() {
    tabSwitch.Stop();
    tabSwitch = StartRoutine(SwitchTab(true));
}

void BuildMenu::ToggleBuildUpgrades() {
    tabSwitch.Stop();
    tabSwitch = StartRoutine(SwitchTab(false));
}

// The old panel and the tab highlights change at once; the new panel follows after the delay,
// provided no later tap has stopped the routine.
Engine::Routine BuildMenu::SwitchTab(bool toBuild) {
    (toBuild ? _upgrades : _items)->SetShow(false);
    _buildTab->SetActive(toBuild);
    _upgradeTab->SetActive(!toBuild);
    co_await Engine::Delay(_delayBetweenTabs);
    toBuild ? SetBuildActive() : SetUpgradesActive();
}

// Sets the tabs again because Show gets here without SwitchTab. The panel becomes the scroll
// content before the jump to the top, so that the jump applies to it and not to the previous
// panel.
void BuildMenu::Activate(SheetPanel& panel, MenuTab& tab) {
    _scrollView->SetContent(panel.Object().Require<RectTransform>());
    _scrollView->ScrollToTop();
    _buildTab->SetActive(_buildTab == &tab);
    _upgradeTab->SetActive(_upgradeTab == &tab);
    panel.SetShow(true);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
