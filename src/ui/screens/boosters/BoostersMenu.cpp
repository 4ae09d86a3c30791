/*
 * Switches the popup between its two pages. The tabs change and the old page goes at once; Toggle
 * then holds the new page back for a delay, while ShowBoosts and ShowTimewarps bring it up
 * immediately.
 */
#include "ui/screens/boosters/BoostersMenu.h"

#include "engine/scene/Fields.h"
#include "ui/framework/MenuTab.h"
#include "ui/framework/Widget.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(BoostersMenu);

void BoostersMenu::Describe(Engine::Fields<BoostersMenu>& fields) {
    fields.Inherit<AnimatedPopupMenu>();
    FIELDS(_boostsTab, _timewarpsTab, _boosts, _timewarps, _delayBetweenTabs);
    ACTIONS(ToggleBoosts, ToggleTimewarp);
}

void BoostersMenu::LeaveOtherPage(bool boosts) {
    _boostsTab->SetActive(boosts);
    _timewarpsTab->SetActive(!boosts);
    (boosts ? _timewarps : _boosts)->SetShow(false);
}

void BoostersMenu::ShowPage(bool boosts) {
    LeaveOtherPage(boosts);
    (boosts ? _boosts : _timewarps)->SetShow(true);
}

void BoostersMenu::Toggle(bool boosts) {
    // Without this, tapping both tabs 0.1 s apart would flash up the first page before the second
    // replaced it.
    StopAllRoutines();
    LeaveOtherPage(boosts);
    StartRoutine(ShowPageAfterDelay(boosts));
}

Engine::Routine BoostersMenu::ShowPageAfterDelay(bool boosts) {
    co_await Engine::Delay(_delayBetweenTabs);
    ShowPage(boosts);
}

void BoostersMenu::OnCloseAnimationFinished() {
    AnimatedPopupMenu::OnCloseAnimationFinished();
    // A page still waiting out its delay would otherwise appear after the popup has closed.
    StopAllRoutines();
    _boostsTab->SetActive(false);
    _timewarpsTab->SetActive(false);
    _boosts->SetShow(false);
    _timewarps->SetShow(false);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
