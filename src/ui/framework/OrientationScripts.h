#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow::Engine {
class Canvas;
class GridLayout;
class RectTransform;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow {

/// Announces that the screen has turned. A second one destroys its own object.
class ScreenUtils : public Engine::Component {
public:
    static void Describe(Engine::Fields<ScreenUtils>& fields);
    /// Null when none is alive.
    static ScreenUtils* Instance();
    /// A window is in landscape when it is wider than it is high.
    static bool IsLandscape();

    Engine::Event<> OnScreenOrientationChange;

private:
    void Awake() override;
    void Update(float) override;

    bool oldOrientation = false; ///< Whether the screen was in landscape.
};

/// Gives the grid on its object a cell size for each orientation.
class GridSizeForOrientation : public Engine::Component {
public:
    static void Describe(Engine::Fields<GridSizeForOrientation>& fields);

private:
    void Awake() override;
    void Update(float) override;

    Engine::Vec2 landscapeCellSize{100}, portraitCellSize{100};
    Engine::Ref<Engine::GridLayout> grid;
};

/// Gives its rectangle a place and a size for each orientation.
class RepositionForOrientation : public Engine::Component {
public:
    static void Describe(Engine::Fields<RepositionForOrientation>& fields);

private:
    void Awake() override;
    void Update(float) override;

    Engine::Vec4 landscapeRect{0}, portraitRect{0}; ///< x, y, width, height.
    Engine::Ref<Engine::RectTransform> rectTransform;
};

/// Keeps its rectangle at its authored size times the canvas's scale factor.
class UIScaleToScreen : public Engine::Component {
private:
    void Awake() override;
    void Update(float) override;

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vec2 originalSize{0};
};

} // namespace QuillmereGames::Fernhollow
