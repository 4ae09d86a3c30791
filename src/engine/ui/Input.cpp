/*
 * Turns queued pointer events into calls on controls. `Push` only stores an event, and `Flush`
 * hands the stored ones to `Handle` in order. A press picks two controls: the one to be tapped and
 * the nearest that drags. A move past the threshold passes the press to the second, and a release
 * clears both.
 */
#include "engine/ui/Input.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <glm/geometric.hpp>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

/// In canvas units. A press that moves less is still a tap.
constexpr float DRAG_THRESHOLD = 10;

template <class Test>
Control* NearestControl(const SceneObject* object, Test suits) {
    for (; object; object = object->Parent())
        if (auto* control = object->Get<Control>(); control && control->IsUsable() && suits(*control))
            return control;
    return nullptr;
}

/// A disabled button keeps its taps from the card that holds it; a progress bar does not.
Control* TappedControl(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (auto* control = object->Get<Control>(); control && control->IsUsable())
            return control;
        if (const auto* button = object->Get<Button>(); button && button->Enabled())
            break;
    }
    return nullptr;
}

} // namespace

Input::Input() {
    Application::Current().AddFrameStep(FramePhase::Input, Flush);
}

void Input::Push(const PointerEvent& event) {
    GameLocal<Input>().queue.push_back(event);
}

void Input::Flush() {
    auto& input = GameLocal<Input>();
    // The queue is emptied first, so an event pushed by a handler waits for the next flush and
    // does not disturb this loop.
    for (const PointerEvent& event : std::exchange(input.queue, {}))
        Guarded([&] { input.Handle(event); });
}

void Input::Handle(const PointerEvent& event) {
    switch (event.kind) {
    case PointerEvent::Kind::Down:
        // A second down without an up first ends the earlier press, without a tap.
        Release({PointerEvent::Kind::Cancel});
        return Press(event.point);
    case PointerEvent::Kind::Move:
        return Move(event.point);
    case PointerEvent::Kind::Wheel:
        if (Control* control = NearestControl(Canvas::HitTest(event.point), std::mem_fn(&Control::Drags)))
            control->OnWheel(event.notches);
        return;
    default:
        return Release(event);
    }
}

void Input::Press(Vec2 point) {
    lastPoint = point;
    const SceneObject* target = Canvas::HitTest(point);
    draggable = NearestControl(target, std::mem_fn(&Control::Drags));
    pressed = TappedControl(target);
    // The dragging control takes the press if nothing else does, or if it is gliding; a button on
    // it then gets no tap.
    if (draggable && (!pressed || draggable->IsGliding()))
        pressed = draggable;
    if (pressed)
        pressed->OnPress(point);
}

void Input::Move(Vec2 point) {
    if (!draggable || !draggable->IsUsable())
        return;
    if (!dragging) {
        const float scale = draggable->Object().GetInParent<Canvas>()->ScaleFactor();
        // At a scale of 2 the pointer must move 20 pixels. `lastPoint` is still where the press
        // began, so slow movement adds up.
        if (glm::distance(point, lastPoint) < DRAG_THRESHOLD * scale)
            return;
        dragging = true;
        // The former control is released before the dragging one is pressed, at the point where
        // the pointer went down.
        if (const auto former = std::exchange(pressed, draggable); former != draggable) {
            if (former)
                former->OnRelease();
            pressed->OnPress(lastPoint);
        }
    }
    draggable->OnDrag(point, point - std::exchange(lastPoint, point));
}

void Input::Release(const PointerEvent& event) {
    // The state is cleared before the callbacks, so they find no press in progress.
    const Ref<Control> control = std::exchange(pressed, nullptr);
    const bool dragged = std::exchange(dragging, false);
    draggable = nullptr;
    if (!control)
        return;
    control->OnRelease();
    // The control is looked up again after its release, so one that has just become unusable gets
    // no tap.
    if (event.kind == PointerEvent::Kind::Up && !dragged && control == TappedControl(Canvas::HitTest(event.point)))
        control->OnTap();
}

} // namespace QuillmereGames::Fernhollow::Engine
