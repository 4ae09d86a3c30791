#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

class RectTransform;

/// Something that sizes or places rectangles. It does its work at the end of a frame in which something it depends
/// on has changed, and not before it can be seen.
class Layout : public Component {
public:
    /// Tells the layouts on an object that they have work to do.
    static void Invalidate(const SceneObject& object);

    /// Does all the work that is due, as the end of the frame would.
    static void Flush();
    /// The same, and also the work at and under an object that has faded out, for code that needs its geometry now.
    static void FlushFor(const SceneObject& needed);

protected:
    virtual void Arrange(RectTransform& rect) = 0;

private:
    struct Queue;

    static void Work(const SceneObject* needed);

    void OnLoaded() override { Invalidate(Object()); }
    void OnEnable() override { Invalidate(Object()); }
    void OnChildrenChanged() override { Invalidate(Object()); }

    bool queued = false;
};

/// Places the active children of its object, which keep their own sizes unless the group says otherwise.
class LayoutGroup : public Layout {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    /// The room that the children need, with the padding.
    Vec2 PreferredSize() const;

protected:
    virtual Vec2 ContentSize() const = 0;
    std::vector<RectTransform*> Items() const;
    Vec2 Room() const;
    Vec2 TopLeft() const { return {_padding[3], _padding[0]}; }

    float _spacing = 0;

private:
    Vec2 Padding() const { return {_padding[1] + _padding[3], _padding[0] + _padding[2]}; }

    Vec4 _padding{0}; ///< Top, right, bottom, left.
};

/// One line of children along an axis.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    Vec2 ContentSize() const override;
    void Arrange(RectTransform&) override;

    const int axis;
    bool _stretch = true; ///< Across the line; otherwise the children are centred on it.
    bool _share = false;  ///< The children divide the length equally.
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Rows of equal cells that divide the width.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    /// From now on the cells have this size, and a row holds as many as fit.
    void SetCellSize(Vec2 size);

private:
    void Arrange(RectTransform&) override;
    Vec2 ContentSize() const override;
    int Columns() const;

    int _columns = 2;
    float _cellHeight = 100;
    float cellWidth = 0; ///< Zero while the columns divide the width.
};

/// Gives its rectangle the size of the label or the layout group on the same object.
class SizeFitter : public Layout {
public:
    static void Describe(Fields<SizeFitter>& fields);

    bool Fits(int axis) const { return axis == 0 ? _width : _height; }

private:
    void Arrange(RectTransform& rect) override;

    bool _width = false, _height = true;
};

} // namespace QuillmereGames::Fernhollow::Engine
