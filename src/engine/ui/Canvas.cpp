/*
 * Fits canvases to the screen, paints their trees and finds what lies under a point. Painting and
 * hit testing both start from All, which refits every known canvas, flushes layout and sorts the
 * active ones. Paint goes from back to front, and Hit walks the same tree in reverse, so that what
 * was painted last is asked first.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

struct Canvases {
    std::vector<Ref<Canvas>> list;
};

// Opens a clip when the mask has no shape and a mask when it has one; Paint must close it with the
// matching call. Alpha is set to 1 so that a fading group does not thin the shape as well.
void BeginMask(DrawList& list, const Mask& mask, const RectTransform& rect) {
    if (!mask.Shape())
        return list.PushClip(rect.WorldRect());
    Picture shape;
    shape.SetSprite(mask.Shape());
    list.SetTransform(rect.Transform().WorldMatrix());
    list.SetAlpha(1);
    list.BeginMask();
    shape.PaintPicture(list, rect.LocalRect(), Color());
    list.EndMask();
}

/// From pixels to pixels: shrinks a pressed control about its centre. Nothing at rest has one.
using Squeeze = std::optional<Mat4>;

Squeeze SqueezeOf(const RectTransform& rect, const Squeeze& inherited) {
    const auto* control = rect.Object().Get<Control>();
    const float scale = control ? control->PaintedScale() : 1;
    if (scale == 1)
        return inherited;
    // The shift keeps the centre in place. With a scale of 0.95 and a centre at x = 200 it is 10:
    // 200 maps to 190 + 10 = 200, and 100 to 105. The result replaces an inherited squeeze and is
    // not combined with it.
    return glm::scale(glm::translate(Mat4(1), Vec3(rect.WorldRect().Center() * (1 - scale), 0)), Vec3(scale));
}

void Paint(DrawList& list, const SceneObject& object, float alpha, const Squeeze& inherited = {}) {
    const auto* rect = object.ActiveSelf() ? object.Get<RectTransform>() : nullptr;
    // Group alphas multiply on the way down: 0.5 within 0.5 paints at 0.25. At zero the whole
    // subtree is skipped, whereas a graphic whose own alpha is zero still has its children
    // painted.
    if (const auto* group = object.Get<CanvasGroup>())
        alpha *= group->Alpha();
    if (!rect || alpha <= 0)
        return;

    const Squeeze squeeze = SqueezeOf(*rect, inherited);
    if (const auto* graphic = object.Get<Graphic>(); graphic && graphic->Enabled() && graphic->Alpha() > 0) {
        const Mat4& world = object.Transform().WorldMatrix();
        list.SetTransform(squeeze ? *squeeze * world : world);
        list.SetAlpha(alpha);
        graphic->Paint(list, rect->LocalRect());
    }
    const auto* mask = object.Get<Mask>();
    // Opened after the object's own graphic is painted, so it limits only the children.
    if (mask)
        BeginMask(list, *mask, *rect);
    for (const SceneObject* child : object.Children())
        Paint(list, *child, alpha, squeeze);
    if (mask)
        mask->Shape() ? list.PopMask() : list.PopClip();
}

SceneObject* Hit(SceneObject& object, Vec2 point) {
    const auto* rect = object.ActiveSelf() ? object.Get<RectTransform>() : nullptr;
    const auto* group = object.Get<CanvasGroup>();
    if (!rect || (group && !group->BlocksRaycasts()))
        return nullptr;

    // Children may reach beyond their parent, so they are tried even when the point is outside it,
    // unless a mask cuts them off. The mask counts here with its rectangle, not its shape.
    const bool inside = rect->ContainsWorldPoint(point);
    if (inside || !object.Get<Mask>())
        for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child)
            if (SceneObject* hit = Hit(**child, point))
                return hit;

    const auto* graphic = object.Get<Graphic>();
    const auto* control = object.Get<Control>();
    // A usable control takes taps even without a graphic. Alpha plays no part, so a faded object
    // can still be hit.
    const bool takesTaps = (graphic && graphic->Enabled() && graphic->TakesTaps()) || (control && control->IsUsable());
    return inside && takesTaps ? &object : nullptr;
}

} // namespace

COMPONENT(Canvas);

void Canvas::Describe(Fields<Canvas>& fields) {
    FIELDS(_referenceSize, _order);
}

void Canvas::OnLoaded() {
    GameLocal<Canvases>().list.emplace_back(this);
    FitToScreen();
}

void Canvas::Awake() {
    // A rectangle that is written after the canvas has put its authored place over the first fit.
    fittedTo = {0, 0};
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (std::exchange(fittedTo, Screen::Size()) == Screen::Size())
        return;
    const Vec2 screen = fittedTo;
    // The smaller ratio makes the whole reference area fit. The width stays at the reference and
    // the height fills the screen: 1920 by 1080 on a 960 by 1080 screen gives a scale of 0.5 and a
    // size of 1920 by 2160.
    const float scale = std::min(screen.x / _referenceSize.x, screen.y / _referenceSize.y);
    auto& rect = Object().Require<RectTransform>();
    Transform().SetLocalScale({scale, scale, 1});
    rect.SetAnchoredPosition(screen / 2.0f);
    rect.SetSize({_referenceSize.x, screen.y / scale});
}

std::vector<Canvas*> Canvas::All() {
    auto& known = GameLocal<Canvases>().list;
    std::erase_if(known, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> active;
    for (const auto& canvas : known) {
        // Inactive canvases are fitted too, so they already have the right size when they are
        // switched on.
        canvas->FitToScreen();
        if (canvas->IsActiveAndEnabled())
            active.push_back(canvas.Get());
    }
    // Comes after the fitting, which may change sizes, and before callers read any rectangle.
    Layout::Flush();
    // Being stable, the sort leaves canvases of equal order as they were registered, so their
    // stacking does not flicker between frames.
    std::ranges::stable_sort(active, {}, &Canvas::_order);
    return active;
}

void Canvas::PaintAll(DrawList& list) {
    list.Reset(Screen::Size());
    for (const Canvas* canvas : All()) {
        list.SetCanvasScale(canvas->ScaleFactor());
        Paint(list, canvas->Object(), 1);
    }
}

SceneObject* Canvas::HitTest(Vec2 point) {
    const auto canvases = All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (SceneObject* hit = Hit((*canvas)->Object(), point))
            return hit;
    return nullptr;
}

} // namespace QuillmereGames::Fernhollow::Engine
