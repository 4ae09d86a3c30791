#pragma once

#include "engine/animation/Curve.h"
#include "engine/async/Routine.h"
#include "engine/scene/SceneObject.h"

namespace QuillmereGames::Fernhollow::Animations {

/// Animations that a component runs as routines of its own.
class CoroutineAnimations {
public:
    /// Carries `target` between two points of the world, and ends once it stands on `to`, however it got there. A
    /// curve that never reaches 1 therefore keeps it running.
    static Engine::Routine MoveRoutine(Engine::Ref<Engine::SceneObject> target, Engine::Vec3 from, Engine::Vec3 to,
                                       float duration, Engine::Curve curve);
};

/// Whether two points are too close to be told apart.
bool IsSamePlace(Engine::Vec3 a, Engine::Vec3 b);

} // namespace QuillmereGames::Fernhollow::Animations
