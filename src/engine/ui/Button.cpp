/*
 * Turns taps into events and keeps the look of buttons and toggles in step with their state. A
 * toggle extends the button's tap: it changes its value first, then raises the click, so that
 * click listeners see the new value.
 */
#include "engine/ui/Button.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(Button);
COMPONENT(Toggle);

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Control>();
    FIELDS(OnClick, _image, _disabledSprite, _pressedScale);
}

Image* Button::TargetImage() const {
    return _image ? _image.Get() : Object().Get<Image>();
}

void Button::OnInteractableChanged() {
    Image* image = TargetImage();
    if (!image || !_disabledSprite)
        return;
    // While `usualSprite` is set, the disabled sprite is showing, so a repeated call in the same
    // state does not store the disabled sprite as the usual one.
    if (Interactable() && usualSprite) {
        image->SetSprite(std::exchange(usualSprite, nullptr));
    } else if (!Interactable() && !usualSprite) {
        usualSprite = image->GetSprite();
        image->SetSprite(_disabledSprite);
    }
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Button>();
    FIELDS(_isOn, _mark, OnValueChanged);
}

void Toggle::SetIsOn(bool on) {
    if (std::exchange(_isOn, on) == on)
        return;
    ShowMark();
    // Only switching on concerns the group. The new value is already stored, and the others are
    // switched off before this toggle's own event is raised.
    if (const auto* group = Object().GetInParent<ToggleGroup>(Search::IncludeInactive); group && on)
        group->SwitchOffAllBut(*this);
    OnValueChanged.Invoke(on);
}

void Toggle::OnTap() {
    const auto* group = Object().GetInParent<ToggleGroup>(Search::IncludeInactive);
    // In a group that does not allow switching off, tapping the toggle that is on changes nothing,
    // but still counts as a click.
    if (!_isOn || !group || group->AllowSwitchOff())
        SetIsOn(!_isOn);
    Button::OnTap();
}

void Toggle::ShowMark() const {
    if (_mark)
        _mark->SetActive(_isOn);
}

} // namespace QuillmereGames::Fernhollow::Engine
