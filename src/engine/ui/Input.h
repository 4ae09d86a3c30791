#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

class Control;

struct PointerEvent {
    /// `Cancel` ends a press without a click, as when the window loses the pointer.
    enum class Kind { Down, Move, Up, Cancel, Wheel };

    Kind kind;
    Vec2 point{0};     ///< Pixels from the bottom left.
    float notches = 0; ///< Of the wheel; upward is positive.
};

/// Hands the one pointer, a mouse or a finger, to the controls on the canvases.
class Input {
public:
    Input();

    /// The event is handled in the next frame's input phase, or by `Flush`.
    static void Push(const PointerEvent& event);
    static void Flush();

private:
    void Handle(const PointerEvent& event);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(const PointerEvent& event);

    std::vector<PointerEvent> queue;
    Ref<Control> pressed, draggable;
    Vec2 lastPoint{0};
    bool dragging = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
