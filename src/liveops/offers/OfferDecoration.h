#pragma once

#include "engine/scene/Transform.h"

namespace QuillmereGames::Fernhollow {

/// Turns the rays behind an offer button by one frame's worth.
inline void TurnOfferDecoration(Engine::Transform& rays, float seconds) {
    constexpr float DEGREES_PER_SECOND = -25;
    rays.SetLocalRotation(
        glm::normalize(rays.LocalRotation() * Engine::FromEuler({0, 0, DEGREES_PER_SECOND * seconds})));
}

} // namespace QuillmereGames::Fernhollow
