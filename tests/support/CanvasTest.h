/*
 * Fixture for tests of the interface: it builds a canvas from YAML, finds objects on it by path,
 * compares their rectangles and sends pointer events.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace QuillmereGames::Fernhollow::Testing {

/// A test with one canvas, worked through the real input path. Points are pixels from the bottom left.
class CanvasTest : public EngineTest {
protected:
    using Pointer = Engine::PointerEvent::Kind;

    /// `children` is a YAML list.
    void Build(const std::string& children) {
        // In YAML a list may stand at the same indent as its key, so `children` needs no
        // indentation of its own.
        canvas = Create("name: Canvas\nRectTransform: {}\nCanvas: {}\nchildren:\n" + children);
        Frames(1);
    }

    Engine::SceneObject& At(const std::string& path) const {
        return *Engine::Ref<Engine::SceneObject>(canvas->Find(path));
    }

    template <class T>
    T& Get(const std::string& path) const {
        return At(path).Require<T>();
    }

    Engine::Rect Pixels(const std::string& path) const { return Get<Engine::RectTransform>(path).WorldRect(); }

    void ExpectPixels(const std::string& path, const Engine::Rect& expected) const {
        // Axis 0 is x and 1 is y. Layout is computed in floats, hence the tolerance of a hundredth
        // of a pixel.
        for (const int axis : {0, 1}) {
            EXPECT_NEAR(Pixels(path).min[axis], expected.min[axis], 0.01) << path << ", axis " << axis;
            EXPECT_NEAR(Pixels(path).max[axis], expected.max[axis], 0.01) << path << ", axis " << axis;
        }
    }

    static void Send(Pointer kind, Engine::Vec2 point, float notches = 0) {
        Engine::Input::Push({kind, point, notches});
        // Flushed at once, so the event has been handled when Send() returns, and the two halves
        // of a tap are handled one after the other.
        Engine::Input::Flush();
    }

    static void Tap(Engine::Vec2 point) {
        Send(Pointer::Down, point);
        Send(Pointer::Up, point);
    }

    Engine::Ref<Engine::SceneObject> canvas;
};

} // namespace QuillmereGames::Fernhollow::Testing
