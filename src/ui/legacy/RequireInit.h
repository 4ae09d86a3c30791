#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Services.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {

/// The older windows are inert until their `Init`; using one before that is an `InvalidOperationError`.
inline void RequireInit(const Engine::Component& window, bool initialized) {
    if (!initialized)
        throw Engine::InvalidOperationError(Engine::TypeName(typeid(window)) + " script not initialized");
}

} // namespace QuillmereGames::Fernhollow
