#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <span>

namespace QuillmereGames::Fernhollow {

namespace Engine {
class RectTransform;
class SceneObject;
} // namespace Engine

/// Small operations on scene objects and their rectangles, for the main thread.
class TransformExtensions {
public:
    /// From the last child to the first.
    static void DestroyChildren(const Engine::SceneObject& parent);

    static Engine::Rect GetWorldSpaceRect(const Engine::RectTransform& rect);

    /// Edges that only touch do not overlap. An object without a rectangle is a `NullReferenceError`.
    static bool CheckForOverlaps(const Engine::RectTransform& rect, const Engine::RectTransform& target);
    static bool CheckForOverlaps(const Engine::SceneObject& object, const Engine::RectTransform& target);
    static bool CheckForOverlaps(std::span<const Engine::RectTransform* const> rects,
                                 const Engine::RectTransform& target);
    /// The target itself does not count.
    static bool CheckForChildOverlaps(const Engine::SceneObject& source, const Engine::RectTransform& target);

    /// Moves the object to random places within the bounds until `overlapCheck`, if there is one, returns false. When
    /// the tries run out, the position is zero and the object stays where the last one put it.
    static bool TryGetRandomPositionInBounds(const Engine::RectTransform& boundsObject,
                                             Engine::RectTransform& objectToFit, Engine::Vec2& position,
                                             const std::function<bool()>& overlapCheck, int tries);
};

} // namespace QuillmereGames::Fernhollow
