#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

/// Where a rectangle hangs in its parent. The edges, `Row`, `Column` and `Fill` stretch along with it.
enum class Anchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    Row,
    Column,
    Fill
};

/// A rectangle on the canvas, in canvas units with y up. Its object's position is its pivot; in the world, that is
/// in pixels from the bottom left of the screen.
class RectTransform : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    Vec2 Pivot() const { return pivot; }

    /// Relative to the pivot.
    Rect LocalRect() const { return {-size * pivot, size * (Vec2(1) - pivot)}; }
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 point) const;

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const { return Transform().Offset(); }
    void SetAnchoredPosition(Vec2 position) { Transform().SetOffset({position, 0}); }

    /// As fractions of the parent. The rectangle keeps its distances from them.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// From the anchors to the bottom-left and the top-right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - beyondAnchors * pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + beyondAnchors * (Vec2(1) - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// For layouts: `topLeft` is measured right and down from the parent's top-left corner.
    void Place(Vec2 topLeft, Vec2 newSize);

private:
    struct Authored {
        std::optional<Anchor> anchor;
        std::optional<Vec2> anchorMin, anchorMax, pivot, size;
        Vec2 at{0};
        Vec4 margin{0};
    };

    void OnLoaded() override;
    void OnParentChanged() override { Refresh(); }
    Rect ParentRect() const;
    void Refresh();

    std::unique_ptr<Authored> authored = std::make_unique<Authored>();
    Vec2 anchorMin{0}, anchorMax{1}, pivot{0.5f};
    Vec2 beyondAnchors{0}; ///< How much larger it is than the space between its anchors.
    Vec2 size{0};
};

} // namespace QuillmereGames::Fernhollow::Engine
