/*
 * Shows and hides a panel through the alpha and the input of its canvas group. `SetShow` starts
 * one of two virtual routines; the base ones switch at once, and `FadeWidget` replaces them with
 * tweens. `Awake` adjusts the rectangle and then calls the virtual `Setup`, which hides the panel.
 */
#include "ui/framework/Widget.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Engine::Routine;
using Engine::Tween;

COMPONENT(Widget);
COMPONENT(FadeWidget);

void Widget::Describe(Engine::Fields<Widget>& fields) {
    FIELDS(_clearHorizontalPosition, _clearVerticalPosition);
}

Engine::CanvasGroup& Widget::Group() const {
    return Object().Require<Engine::CanvasGroup>();
}

void Widget::Awake() {
    auto& rect = Object().Require<Engine::RectTransform>();
    // A factor of 0 clears both offsets on its axis and 1 keeps them: with only the horizontal
    // flag set, an offset of (30, 8) becomes (0, 8).
    const Engine::Vec2 kept(_clearHorizontalPosition ? 0 : 1, _clearVerticalPosition ? 0 : 1);
    rect.SetOffsets(rect.OffsetMin() * kept, rect.OffsetMax() * kept);
    Setup();
}

void Widget::Setup() {
    Group().SetAlpha(0);
    Group().SetInput(false);
}

void Widget::SetShow(bool show) {
    // The exchange stores the new state and yields the old one, so a caller may pass the same
    // value every frame and still start only one fade.
    if (std::exchange(shown, show) != show)
        StartRoutine(show ? FadeIn() : FadeOut());
}

Routine Widget::FadeIn() {
    Group().SetAlpha(1);
    Group().SetInput(true);
    co_await Engine::NextFrame();
}

Routine Widget::FadeOut() {
    Group().SetAlpha(0);
    Group().SetInput(false);
    co_await Engine::NextFrame();
}

void FadeWidget::Describe(Engine::Fields<FadeWidget>& fields) {
    fields.Inherit<Widget>();
    FIELDS(_fadeInSpeed, _fadeOutSpeed);
}

Routine FadeWidget::FadeIn() {
    // Input opens before the fade, so the panel can be used while it appears. On the way out it
    // closes only when the fade is complete.
    Group().SetInput(true);
    Tween::Alpha(Group(), 1, _fadeInSpeed);
    co_await Engine::Delay(_fadeInSpeed);
}

Routine FadeWidget::FadeOut() {
    Tween::Alpha(Group(), 0, _fadeOutSpeed).OnComplete([this] { Group().SetInput(false); });
    co_await Engine::Delay(_fadeOutSpeed);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
