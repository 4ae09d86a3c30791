/*
 * Opens and closes a menu with paired tweens, one for the window's height and one for the group's
 * alpha. Setup must run first, as it finds the group and records the resting height.
 */
#include "ui/framework/AnimatedPopupMenu.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Engine::Ease;
using Engine::Tween;

COMPONENT(AnimatedPopupMenu);

void AnimatedPopupMenu::Describe(Engine::Fields<AnimatedPopupMenu>& fields) {
    fields.Inherit<Menu>();
    FIELDS(_moduleRoot, _fadeInSpeed, _fadeOutSpeed);
}

void AnimatedPopupMenu::Setup() {
    group = Object().Require<Engine::CanvasGroup>();
    group->SetInput(false);
    group->SetAlpha(0);
    moduleVerticalPos = _moduleRoot->AnchoredPosition().y;
}

// Half the window's height below its resting place: at rest at 100 and 400 high, it gives 100 -
// 200 = -100.
float AnimatedPopupMenu::LoweredPosition() const {
    return moduleVerticalPos - _moduleRoot->Size().y / 2;
}

void AnimatedPopupMenu::Show() {
    // A fade-out still running would take the alpha to 0 and then switch the input off.
    Tween::CancelAll(group);
    Tween::CancelAll(_moduleRoot);
    group->SetInput(true);
    _moduleRoot->SetAnchoredPosition({_moduleRoot->AnchoredPosition().x, LoweredPosition()});
    Tween::MoveAnchoredY(_moduleRoot, moduleVerticalPos, _fadeInSpeed).SetEase(Ease::OutBack);
    Tween::Alpha(group, 1, _fadeInSpeed).OnComplete([this] { OnShowAnimationFinished(); });
}

void AnimatedPopupMenu::Hide() {
    Tween::CancelAll(group);
    Tween::MoveAnchoredY(_moduleRoot, LoweredPosition(), _fadeOutSpeed).SetEase(Ease::OutCubic);
    Tween::Alpha(group, 0, _fadeOutSpeed).OnComplete([this] { OnCloseAnimationFinished(); });
}

// Input stays on until the fade-out ends. An override has to call this, or the hidden menu keeps
// it.
void AnimatedPopupMenu::OnCloseAnimationFinished() {
    group->SetInput(false);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
