/*
 * Animates an inner tab between a dim label without a line and a bright label with one. SetActive
 * keeps the state and starts the matching animation, while the Animate methods leave the state
 * untouched.
 */
#include "ui/framework/MenuTab.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Engine::Tween;

namespace {
constexpr float INACTIVE_ALPHA = 0.5f;
}

COMPONENT(MenuTab);

void MenuTab::Describe(Engine::Fields<MenuTab>& fields) {
    FIELDS(_bottomRect, _text, _button, _fadeTime);
}

void MenuTab::Awake() {
    _text->SetAlpha(INACTIVE_ALPHA);
    // Zero width hides the line until ScaleX widens it.
    _bottomRect->Transform().SetLocalScale({0, 1, 1});
}

void MenuTab::SetActive(bool value) {
    // Setting the state it already has starts no animation.
    if (std::exchange(active, value) != value)
        active ? AnimateActivate() : AnimateInactivate();
}

bool MenuTab::Interactable() const {
    return _button->Interactable();
}

void MenuTab::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
}

void MenuTab::AnimateActivate() const {
    Tween::Alpha(_text, 1, _fadeTime);
    // Takes twice as long as the label, and OutBack overshoots full width before settling.
    Tween::ScaleX(_bottomRect, 1, _fadeTime * 2).SetEase(Engine::Ease::OutBack);
}

void MenuTab::AnimateInactivate() const {
    Tween::Alpha(_text, INACTIVE_ALPHA, _fadeTime);
    Tween::ScaleX(_bottomRect, 0, _fadeTime);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
