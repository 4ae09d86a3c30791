/*
 * Works out a rectangle from that of its parent. It keeps anchors, which are fractions of the
 * parent, a pivot, and in `beyondAnchors` the size added to the span between the anchors.
 * `OnLoaded` fills these from the authored values, and the setters change them. Each then has
 * `Refresh` derive the origin and the size, hand a new size down to the children and queue the
 * layouts that depend on it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

#include <glm/common.hpp>

#include <limits>

namespace QuillmereGames::Fernhollow::Engine {

namespace {
/// By `Anchor`.
const Rect PRESETS[] = {{{0.5f, 0.5f}, {0.5f, 0.5f}},
                        {{0.5f, 1}, {0.5f, 1}},
                        {{0.5f, 0}, {0.5f, 0}},
                        {{0, 0.5f}, {0, 0.5f}},
                        {{1, 0.5f}, {1, 0.5f}},
                        {{0, 1}, {0, 1}},
                        {{1, 1}, {1, 1}},
                        {{0, 0}, {0, 0}},
                        {{1, 0}, {1, 0}},
                        {{0, 1}, {1, 1}},
                        {{0, 0}, {1, 0}},
                        {{0, 0}, {0, 1}},
                        {{1, 0}, {1, 1}},
                        {{0, 0.5f}, {1, 0.5f}},
                        {{0.5f, 0}, {0.5f, 1}},
                        {{0, 0}, {1, 1}}};
} // namespace

COMPONENT(RectTransform);

void RectTransform::Describe(Fields<RectTransform>& fields) {
    const auto add = [&]<class Value>(const char* name, Value Authored::*member) {
        fields.Custom<Node>(name,
                            [member](RectTransform& rect, Node node) { *rect.authored.*member = Read<Value>(node); });
    };
    add("anchor", &Authored::anchor);
    add("anchorMin", &Authored::anchorMin);
    add("anchorMax", &Authored::anchorMax);
    add("pivot", &Authored::pivot);
    add("size", &Authored::size);
    add("at", &Authored::at);
    add("margin", &Authored::margin);
}

void RectTransform::OnLoaded() {
    const auto written = std::move(authored);
    // Without an anchor, a rectangle with a size is centred in its parent, and one without a size
    // fills it.
    const Rect& preset =
        PRESETS[static_cast<int>(written->anchor.value_or(written->size ? Anchor::Center : Anchor::Fill))];
    anchorMin = written->anchorMin.value_or(preset.min);
    anchorMax = written->anchorMax.value_or(preset.max);
    // By default a rectangle anchored to one corner has its pivot in that corner.
    pivot = written->pivot.value_or(written->anchorMin ? Vec2(0.5f) : preset.Center());
    beyondAnchors = written->size.value_or(Vec2(0));
    SetAnchoredPosition(written->at);

    const Vec4 margin = written->margin;
    // The margin moves the edges inwards, in the order top, right, bottom, left. This call also
    // refreshes, so it is needed even when the margin is zero.
    SetOffsets(OffsetMin() + Vec2(margin[3], margin[2]), OffsetMax() - Vec2(margin[1], margin[0]));
}

void RectTransform::SetSize(Vec2 value) {
    // With anchors at 0 and 1 in a parent 400 wide, a width of 300 is kept as -100.
    beyondAnchors = value - ParentRect().Size() * (anchorMax - anchorMin);
    Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    beyondAnchors = max - min;
    SetAnchoredPosition(min + beyondAnchors * pivot);
    Refresh();
}

void RectTransform::Place(Vec2 topLeft, Vec2 newSize) {
    anchorMin = anchorMax = {0, 1};
    beyondAnchors = newSize;
    // `topLeft` counts downwards from the parent's top left corner, but y runs upwards: a top of
    // 20 and a height of 50 put the bottom edge at -70, and a pivot of 0.5 puts the position at
    // -45.
    SetAnchoredPosition(Vec2(topLeft.x, -topLeft.y - newSize.y) + newSize * pivot);
    Refresh();
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const float x : {local.min.x, local.max.x}) {
        for (const float y : {local.min.y, local.max.y}) {
            // All four corners count, since two would not bound a turned rectangle.
            const Vec2 corner = Transform().ToWorld({x, y, 0});
            bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
        }
    }
    return bounds;
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    // The bounds of a turned rectangle also hold points outside it, so the point is tested in
    // local space too.
    return WorldRect().Contains(point) && LocalRect().Contains(Transform().ToLocal({point, 0}));
}

Rect RectTransform::ParentRect() const {
    // The object must have a parent, though that parent needs no rectangle.
    const auto* parent = Object().Parent()->Get<RectTransform>();
    return parent ? parent->LocalRect() : Rect();
}

void RectTransform::Refresh() {
    const Rect parent = ParentRect();
    const Vec2 span = parent.Size() * (anchorMax - anchorMin);
    // Set before the return below, because new anchors can move the origin and leave the size as
    // it was.
    Transform().SetOrigin({parent.min + parent.Size() * anchorMin + span * pivot, 0});
    // Stopping at an unchanged size spares the children and lets the passes in `Layout::Work` come
    // to an end.
    if (std::exchange(size, span + beyondAnchors) == span + beyondAnchors)
        return;

    for (const SceneObject* child : Object().Children())
        if (auto* rect = child->Get<RectTransform>())
            rect->Refresh();
    // Its own layouts depend on the room it gives, and its parent's on the size it takes.
    Layout::Invalidate(Object());
    Layout::Invalidate(*Object().Parent());
}

} // namespace QuillmereGames::Fernhollow::Engine
