#pragma once

#include "engine/ui/Control.h"

namespace QuillmereGames::Fernhollow::Engine {

class RectTransform;

/// Moves its content up and down by drag, fling and wheel. The content hangs from the view's top edge, and a `Mask`
/// on the view hides what is outside.
class ScrollView : public Control {
public:
    static void Describe(Fields<ScrollView>& fields);

    const Ref<RectTransform>& Content() const { return _content; }
    void SetContent(Ref<RectTransform> content);

    /// 1 at the top, 0 at the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    void ScrollToTop() { SetVerticalNormalizedPosition(1); }

    /// Scrolls no further than it takes to show the rectangle. One that is not part of the content moves nothing.
    void ScrollIntoView(const RectTransform& target);
    /// Moves the content up by this many of the window's pixels, or down for a negative count, as far as it goes.
    void ScrollBy(float pixels);

private:
    void Update(float) override;
    bool Drags() const override { return true; }
    bool IsGliding() const override;
    void OnPress(Vec2) override;
    void OnRelease() override { held = false; }
    void OnDrag(Vec2, Vec2 moved) override;
    void OnWheel(float notches) override;

    float Range() const;
    float Scrolled() const;
    float PixelsPerUnit() const { return Transform().WorldMatrix()[1].y; }
    void ScrollTo(float distance);

    Ref<RectTransform> _content;
    float velocity = 0;
    float draggedThisFrame = 0;
    bool held = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
