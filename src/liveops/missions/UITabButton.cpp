/*
 * Turns a toggle into a tab that reports taps by the player but stays silent when code sets its
 * state.
 */
#include "liveops/missions/UITabButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(UITabButton);

void UITabButton::Describe(Engine::Fields<UITabButton>& fields) {
    FIELDS(OnTabOpen, OnTabClose, button, activeState, inactiveState);
}

void UITabButton::Awake() {
    button->OnValueChanged.AddListener(this, &UITabButton::OnToggled);
}

void UITabButton::SetStateWithoutNotify(bool isOn) {
    // While this is set, OnToggled ignores the change that SetIsOn may raise.
    settingToggle = true;
    button->SetIsOn(isOn);
    settingToggle = false;
    button->SetInteractable(!isOn);
    activeState->SetActive(isOn);
    inactiveState->SetActive(!isOn);
}

void UITabButton::OnToggled(bool isOn) {
    if (settingToggle)
        return;
    // The look is settled before the event, so listeners find the tab in its new state.
    SetStateWithoutNotify(isOn);
    (isOn ? OnTabOpen : OnTabClose).Invoke();
}

} // namespace QuillmereGames::Fernhollow
