/*
 * Moves a content rectangle up and down by its anchored y, from 0 at the top to Range() at the
 * bottom. Each move ends in ScrollTo, which clamps it and stops a fling at either end. While the
 * pointer is held, OnDrag moves the content at once and Update turns the movement summed per frame
 * into a speed. After the release, Update lets that speed carry the content on and decay.
 */
#include "engine/ui/ScrollView.h"

#include "engine/async/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace QuillmereGames::Fernhollow::Engine {

namespace {
constexpr float UNITS_PER_NOTCH = 70;
// Applied as a power of the frame's seconds, so the decay does not depend on the frame rate: 1000
// falls to 50 after one second.
constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.05f;
constexpr float SLOWEST_SPEED = 5;
/// Slower than this, the player can see what they tap.
constexpr float GLIDING_SPEED = 150;

/// How quickly a fling's speed follows the pointer's, per second.
constexpr float SPEED_TRACKING = 20;
} // namespace

COMPONENT(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Inherit<Control>();
    FIELDS(_content);
    ACTIONS(ScrollToTop);
}

void ScrollView::SetContent(Ref<RectTransform> content) {
    _content = std::move(content);
    velocity = 0;
}

bool ScrollView::IsGliding() const {
    return std::abs(velocity) > GLIDING_SPEED;
}

// Content of 1000 in a view of 600 can scroll by 400; content that is shorter than the view gives
// 0.
float ScrollView::Range() const {
    return std::max(0.0f, _content->Size().y - Object().Require<RectTransform>().Size().y);
}

float ScrollView::Scrolled() const {
    return _content->AnchoredPosition().y;
}

void ScrollView::ScrollTo(float distance) {
    const float allowed = std::clamp(distance, 0.0f, Range());
    if (allowed != distance)
        velocity = 0;
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, allowed});
}

// With nothing to scroll it counts as being at the top, which also avoids dividing by 0.
float ScrollView::VerticalNormalizedPosition() const {
    return Range() > 0 ? 1 - Scrolled() / Range() : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    Layout::FlushFor(Object());
    velocity = 0;
    ScrollTo((1 - position) * Range());
}

void ScrollView::ScrollIntoView(const RectTransform& target) {
    const SceneObject* ancestor = &target.Object();
    while (ancestor && ancestor != &_content->Object())
        ancestor = ancestor->Parent();
    if (!ancestor)
        return;

    Layout::FlushFor(Object());
    const Rect view = Object().Require<RectTransform>().WorldRect(), wanted = target.WorldRect();
    // Positive moves the content up. The gap at the top edge wins, so a target taller than the
    // view shows its top: with a view of 0 to 600 and a target of -300 to 500, max gives 300 and
    // min then gives 100.
    const float pixels = std::min(std::max(view.min.y - wanted.min.y, 0.0f), view.max.y - wanted.max.y);
    velocity = 0;
    ScrollTo(Scrolled() + pixels / PixelsPerUnit());
}

void ScrollView::ScrollBy(float pixels) {
    Layout::FlushFor(Object());
    velocity = 0;
    ScrollTo(Scrolled() + pixels / PixelsPerUnit());
}

void ScrollView::OnPress(Vec2) {
    held = true;
    velocity = draggedThisFrame = 0;
}

void ScrollView::OnDrag(Vec2, Vec2 moved) {
    draggedThisFrame += moved.y / PixelsPerUnit();
    ScrollTo(Scrolled() + moved.y / PixelsPerUnit());
}

void ScrollView::OnWheel(float notches) {
    velocity = 0;
    ScrollTo(Scrolled() - notches * UNITS_PER_NOTCH);
}

void ScrollView::Update(float) {
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0)
        return;
    if (held) {
        // Emptying the sum makes each frame count only its own movement. At 60 frames a second the
        // speed goes a third of the way, so holding still before the release lets a fling die
        // down.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0) / seconds, Clamp01(seconds * SPEED_TRACKING));
    } else if (velocity != 0 || Scrolled() != 0) {
        // This also brings the view back when its content has shrunk.
        velocity = std::abs(velocity) < SLOWEST_SPEED ? 0 : velocity * std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds);
        ScrollTo(Scrolled() + velocity * seconds);
    }
}

} // namespace QuillmereGames::Fernhollow::Engine
