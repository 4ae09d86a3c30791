/*
 * Runs layouts from a queue, so that several changes before a flush can share one arrangement.
 * `Invalidate` queues the layouts on an object, and `Work` arranges those that are due. An item
 * that gets a new size queues the layouts on itself and on its parent, so passes repeat until
 * nothing is due or the limit is reached. Line and grid groups place their children, while a
 * fitter sizes its own rectangle from its content.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {

namespace {
/// One layout's result may give another work; a chain is never nearly this long.
constexpr int MOST_PASSES = 16;

// With a null ancestor the walk ends at the root and gives false.
bool IsWithin(const SceneObject& object, const SceneObject* ancestor) {
    return &object == ancestor || (object.Parent() && IsWithin(*object.Parent(), ancestor));
}

/// A length that a fitter decides is left to it, or the two would undo each other's work in every frame.
Vec2 SizeFor(const RectTransform& item, Vec2 offered) {
    const auto* fitter = item.Object().Get<SizeFitter>();
    for (const int axis : {0, 1})
        if (fitter && fitter->Fits(axis))
            offered[axis] = item.Size()[axis];
    return offered;
}
} // namespace

COMPONENT(HorizontalLayout);
COMPONENT(VerticalLayout);
COMPONENT(GridLayout);
COMPONENT(SizeFitter);

struct Layout::Queue {
    Queue() { Application::Current().AddFrameStep(FramePhase::Layout, Flush); }

    std::vector<Ref<Layout>> waiting;
};

void Layout::Invalidate(const SceneObject& object) {
    // The `queued` flag keeps a layout from waiting twice.
    for (const auto& component : object.Components())
        if (auto* layout = dynamic_cast<Layout*>(component.get()); layout && !std::exchange(layout->queued, true))
            GameLocal<Queue>().waiting.emplace_back(layout);
}

void Layout::Flush() {
    Work(nullptr);
}

void Layout::FlushFor(const SceneObject& needed) {
    Work(&needed);
}

void Layout::Work(const SceneObject* needed) {
    auto& waiting = GameLocal<Queue>().waiting;
    // Layouts that are gone or switched off count as due so that they leave the queue. A faded one
    // that is not needed keeps its place until its alpha is above 0.
    const auto isDue = [needed](const Ref<Layout>& layout) {
        return !layout || !layout->IsActiveAndEnabled() || IsWithin(layout->Object(), needed) ||
               CanvasGroup::AlphaOf(layout->Object()) > 0;
    };
    for (int pass = 0; pass < MOST_PASSES && std::ranges::any_of(waiting, isDue); ++pass) {
        // The list is taken out before the loop, because postponed layouts and those queued by
        // `Arrange` are added to the new one.
        for (const auto& layout : std::exchange(waiting, {})) {
            if (!isDue(layout)) {
                waiting.push_back(layout);
            } else if (layout) {
                // One that is switched off is queued again when it is switched on.
                layout->queued = false;
                // The flag is already cleared here, so that a change made by `Arrange` can queue
                // this same layout for the next pass.
                if (layout->IsActiveAndEnabled())
                    layout->Arrange(layout->Object().Require<RectTransform>());
            }
        }
    }
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    FIELDS(_spacing, _padding);
}

Vec2 LayoutGroup::PreferredSize() const {
    return ContentSize() + Padding();
}

Vec2 LayoutGroup::Room() const {
    return Object().Require<RectTransform>().Size() - Padding();
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const SceneObject* child : Object().Children())
        if (auto* rect = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr)
            items.push_back(rect);
    return items;
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    FIELDS(_stretch, _share);
}

Vec2 LineLayout::ContentSize() const {
    Vec2 size(0);
    // The gap is 0 before the first item and the spacing after it: three items of 100 with a
    // spacing of 10 need 320.
    float gap = 0;
    for (const RectTransform* item : Items()) {
        size[axis] += std::exchange(gap, _spacing) + item->Size()[axis];
        size[1 - axis] = std::max(size[1 - axis], item->Size()[1 - axis]);
    }
    return size;
}

void LineLayout::Arrange(RectTransform&) {
    const auto items = Items();
    const Vec2 room = Room();
    const int across = 1 - axis;
    float along = 0;
    for (RectTransform* item : items) {
        Vec2 size = item->Size(), corner;
        // The reverse of the sum in `ContentSize`: a room of 320 with a spacing of 10 gives three
        // items 330 / 3 - 10 = 100 each.
        if (_share)
            size[axis] = (room[axis] + _spacing) / static_cast<float>(items.size()) - _spacing;
        if (_stretch)
            size[across] = room[across];
        // This comes before the centring, so that an item with a fitter is centred by the size it
        // really has.
        size = SizeFor(*item, size);
        corner[axis] = along;
        corner[across] = (room[across] - size[across]) / 2;
        item->Place(TopLeft() + corner, size);
        along += size[axis] + _spacing;
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    FIELDS(_columns, _cellHeight);
}

void GridLayout::SetCellSize(Vec2 size) {
    // The same size again queues no work.
    if (size == Vec2(cellWidth, _cellHeight))
        return;
    cellWidth = size.x;
    _cellHeight = size.y;
    Invalidate(Object());
}

int GridLayout::Columns() const {
    // The last cell has no spacing after it, so one is added to the room: 320 holds (320 + 10) /
    // (100 + 10) = 3 cells of 100. At least one column remains in a room that is too narrow, which
    // also keeps the divisions by this number valid.
    return std::max(1, cellWidth > 0 ? static_cast<int>((Room().x + _spacing) / (cellWidth + _spacing)) : _columns);
}

Vec2 GridLayout::ContentSize() const {
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows. With no items the height would be
    // minus one spacing, hence the limit at 0.
    const auto rows = (std::ssize(Items()) + Columns() - 1) / Columns();
    return {Room().x, std::max(0.0f, rows * (_cellHeight + _spacing) - _spacing)};
}

void GridLayout::Arrange(RectTransform&) {
    const Vec2 cell(cellWidth > 0 ? cellWidth : (Room().x + _spacing) / Columns() - _spacing, _cellHeight);
    int index = 0;
    for (RectTransform* item : Items()) {
        // Cells fill row by row: in 3 columns, index 4 goes to column 1 of row 1, counted from 0.
        item->Place(TopLeft() + Vec2(index % Columns(), index / Columns()) * (cell + _spacing), SizeFor(*item, cell));
        ++index;
    }
}

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    FIELDS(_width, _height);
}

void SizeFitter::Arrange(RectTransform& rect) {
    const auto* label = Object().Get<Label>();
    // If the width is fitted too, the text is measured without a limit; otherwise its height
    // follows from the present width. An object without a label needs a layout group.
    const Vec2 wanted = label ? label->TextSize(_width ? TextLayout::UNLIMITED : rect.Size().x)
                              : Object().Require<LayoutGroup>().PreferredSize();
    // A length that is not fitted stays as it is. Once the wanted size is reached, `Refresh`
    // queues nothing more.
    rect.SetSize({_width ? wanted.x : rect.Size().x, _height ? wanted.y : rect.Size().y});
}

} // namespace QuillmereGames::Fernhollow::Engine
