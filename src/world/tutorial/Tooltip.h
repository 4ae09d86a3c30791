#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Canvas;
class Label;
class RectTransform;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::CameraControls {

/// A speech bubble that points at a rectangle from above or below, and stays inside its area.
class Tooltip : public Engine::Component {
public:
    static void Describe(Engine::Fields<Tooltip>& fields);

    /// The target must be anchored at the middle of the area.
    void UpdatePointer(const Engine::RectTransform& target, const std::string& message);

private:
    Engine::Ref<Engine::RectTransform> _container, _pointerRect, _area;
    Engine::Ref<Engine::Label> _messageText;
    Engine::Ref<Engine::Canvas> _canvas;

    // In canvas units.
    float _space = 0;
    float _pointerUpperPos = 0, _pointerBottomPos = 0;
};

} // namespace QuillmereGames::Fernhollow::CameraControls
