#pragma once

#include "engine/base/Services.h"

#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

/// The components of one type that are active and enabled, oldest first, so that drawing need not search the scene.
/// They add themselves in `OnEnable` and remove themselves in `OnDisable`.
template <class T>
class LiveList {
public:
    static void Add(T& component) { GameLocal<LiveList>().components.push_back(&component); }
    static void Remove(T& component) { std::erase(GameLocal<LiveList>().components, &component); }

    static const std::vector<T*>& All() { return GameLocal<LiveList>().components; }
    static T* Newest() { return All().empty() ? nullptr : All().back(); }

private:
    std::vector<T*> components;
};

} // namespace QuillmereGames::Fernhollow::Engine
