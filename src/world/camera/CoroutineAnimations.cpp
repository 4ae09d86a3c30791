#include "world/camera/CoroutineAnimations.h"

#include "engine/async/Time.h"
#include "engine/async/Waits.h"

#include <glm/geometric.hpp>

namespace QuillmereGames::Fernhollow::Animations {

Engine::Routine CoroutineAnimations::MoveRoutine(Engine::Ref<Engine::SceneObject> target, Engine::Vec3 from,
                                                 Engine::Vec3 to, float duration, Engine::Curve curve) {
    if (duration <= 0) {
        target->Transform().SetPosition(to);
        co_return;
    }

    float t = 0;
    while (!IsSamePlace(target->Transform().Position(), to)) {
        co_await Engine::NextFrame();
        t += Engine::Time::Delta() / duration;
        const float share = Engine::Clamp01(curve.Evaluate(t));
        target->Transform().SetPosition(share < 1 ? Engine::Lerp(from, to, share) : to);
        // Far from the origin, or under a turned parent, the position can read back further off than the tolerance.
        if (share == 1)
            break;
    }
}

bool IsSamePlace(Engine::Vec3 a, Engine::Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

} // namespace QuillmereGames::Fernhollow::Animations
