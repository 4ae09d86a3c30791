/*
 * Tests rectangles for overlap in world space and places one object at random within another. The
 * tests for a scene object, a list and the children of an object all come down to the comparison
 * of two world rectangles. The placement moves the object first and asks the caller's check
 * afterwards, so that check can use these same tests.
 */
#include "foundations/TransformExtensions.h"

#include "engine/base/Random.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow {

using Engine::Random;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vec2;

void TransformExtensions::DestroyChildren(const SceneObject& parent) {
    std::for_each(parent.Children().rbegin(), parent.Children().rend(), std::mem_fn(&SceneObject::Destroy));
}

Engine::Rect TransformExtensions::GetWorldSpaceRect(const RectTransform& rect) {
    return rect.WorldRect();
}

bool TransformExtensions::CheckForOverlaps(const RectTransform& rect, const RectTransform& target) {
    return rect.WorldRect().Overlaps(target.WorldRect());
}

bool TransformExtensions::CheckForOverlaps(const SceneObject& object, const RectTransform& target) {
    return CheckForOverlaps(object.Require<RectTransform>(), target);
}

bool TransformExtensions::CheckForOverlaps(std::span<const RectTransform* const> rects, const RectTransform& target) {
    // Stops at the first overlap, and an empty list gives false. The entries are dereferenced, so
    // none may be null.
    return std::ranges::any_of(rects, [&](const RectTransform* rect) { return CheckForOverlaps(*rect, target); });
}

bool TransformExtensions::CheckForChildOverlaps(const SceneObject& source, const RectTransform& target) {
    return std::ranges::any_of(source.Children(), [&](const SceneObject* child) {
        // The target can be one of the children, and it would overlap itself.
        return child != &target.Object() && CheckForOverlaps(*child, target);
    });
}

bool TransformExtensions::TryGetRandomPositionInBounds(const RectTransform& boundsObject, RectTransform& objectToFit,
                                                       Vec2& position, const std::function<bool()>& overlapCheck,
                                                       int tries) {
    // Positions are pixels, so the sizes must be too, or the object leaves its bounds on a small screen.
    const Vec2 center = boundsObject.Transform().Position();
    // How far the centre can move each way: an object 40 wide in bounds 100 wide gets 30 to either
    // side. This counts on both positions being the centres of their rectangles.
    const Vec2 slack = (boundsObject.WorldRect().Size() - objectToFit.WorldRect().Size()) / 2.0f;
    for (; tries > 0; --tries) {
        position = center + Vec2{Random::Range(-slack.x, slack.x), Random::Range(-slack.y, slack.y)};
        // Must come before the check, which gets no arguments and can only look at the object
        // where it now is.
        objectToFit.Transform().SetPosition({position, 0});
        if (!overlapCheck || !overlapCheck())
            return true;
    }
    position = {0, 0};
    return false;
}

} // namespace QuillmereGames::Fernhollow
