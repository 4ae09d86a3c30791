/*
 * Animates a bottom tab and its notification badge. A click goes to the parent Navigation, which
 * calls SetActive back on the tabs concerned. The button's interactable state doubles as the
 * record of being active, so SetActive tests it before changing anything.
 */
#include "ui/framework/NavigationItem.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/framework/Navigation.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Engine::Ease;
using Engine::Tween;

namespace {
constexpr float HIGHLIGHT_TRAVEL = 100;
constexpr float TEXT_LIFT = 2;
constexpr float SMALL_BADGE = 0.7f;
} // namespace

COMPONENT(NavigationItem);

void NavigationItem::Describe(Engine::Fields<NavigationItem>& fields) {
    FIELDS(_activeIcon, _inactiveIcon, _lockedImage, _activeRect, _text, _notification);
}

void NavigationItem::OnLoaded() {
    button = Object().Require<Engine::Button>();
}

void NavigationItem::Awake() {
    const Engine::Ref<Navigation> navigation = Object().GetInParent<Navigation>();
    button->OnClick.AddListener(this, [this, navigation] { navigation->SetActive(this); });
    // Interactable means inactive here, so the tab starts unlit.
    button->SetInteractable(true);

    // The scene's layout holds the raised position. It is recorded before the highlight is
    // lowered: a y of 30 is kept as activePosition, and the highlight waits at -70.
    activePosition = _activeRect->Transform().Offset().y;
    inactiveTextPosition = _text->Transform().Offset().y;
    _activeRect->Transform().SetOffset(_activeRect->Transform().Offset() - Engine::Vec3(0, HIGHLIGHT_TRAVEL, 0));
    _activeIcon->SetAlpha(0);
    _notification->SetAlpha(0);
}

bool NavigationItem::Active() const {
    return !button->Interactable();
}

void NavigationItem::SetActive(bool active) {
    if (Active() == active)
        return;
    button->SetInteractable(!active);
    if (active) {
        // The label and icon wait for the highlight to arrive, so lighting up takes 0.4 seconds in
        // all; going dark starts everything together.
        Tween::MoveAnchoredY(_activeRect, activePosition, 0.2f).SetEase(Ease::OutBack).OnComplete(this, [this] {
            Tween::MoveAnchoredY(_text, inactiveTextPosition + TEXT_LIFT, 0.2f);
            Tween::Alpha(_activeIcon, 1, 0.2f);
        });
    } else {
        Tween::MoveAnchoredY(_activeRect, activePosition - HIGHLIGHT_TRAVEL, 0.1f);
        Tween::MoveAnchoredY(_text, inactiveTextPosition, 0.2f);
        Tween::Alpha(_activeIcon, 0, 0.2f);
    }
}

void NavigationItem::SetLocked(bool locked) {
    _lockedImage->SetEnabled(locked);
    _inactiveIcon->SetEnabled(!locked);
    button->SetInteractable(!locked);
}

void NavigationItem::SetNotificationActive(bool active) {
    if (std::exchange(notificationActive, active) == active)
        return;
    // Stops a running animation that would otherwise compete with the new one over the same badge.
    Tween::CancelAll(_notification);
    if (active) {
        // Starts a quarter turn off, small and invisible; the rotation by -90 then brings it
        // upright while it grows and fades in.
        _notification->Transform().SetLocalEuler({0, 0, 90});
        _notification->Transform().SetLocalScale(Engine::Vec3(SMALL_BADGE));
        _notification->SetAlpha(0);
        Tween::Rotate(_notification, {0, 0, 1}, -90, 0.4f).SetEase(Ease::OutBack);
    }
    Tween::Scale(_notification, active ? 1 : SMALL_BADGE, 0.2f);
    Tween::Alpha(_notification, active ? 1 : 0, 0.2f);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
