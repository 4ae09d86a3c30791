#pragma once

#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow::Utils::SceneObjectUtils {

/// True for a reference that is empty or whose scene object has been destroyed.
template <class T>
bool IsNull(const Engine::Ref<T>& reference) {
    return !reference;
}

} // namespace QuillmereGames::Fernhollow::Utils::SceneObjectUtils
