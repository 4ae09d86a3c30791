#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

class DrawList;

/// The root of a tree of rectangles. It scales so that its reference size just fits the screen, takes the whole
/// height, and stands as a centred column in a window that is wider.
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    /// The active canvases from back to front, fitted to the screen and laid out.
    static std::vector<Canvas*> All();

    /// Empties the list and paints every canvas into it.
    static void PaintAll(DrawList& list);

    /// The topmost object that takes a tap at this pixel, or null.
    static SceneObject* HitTest(Vec2 point);

    /// Pixels per canvas unit.
    float ScaleFactor() const { return Transform().LocalScale().x; }

private:
    void OnLoaded() override;
    void Awake() override;
    void Update(float) override { FitToScreen(); }
    void FitToScreen();

    Vec2 _referenceSize{540, 960};
    int _order = 0;
    glm::ivec2 fittedTo{0};
};

} // namespace QuillmereGames::Fernhollow::Engine
