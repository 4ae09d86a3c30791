#pragma once

#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {
class SceneObject;
class Sprite;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::Gameplay {

/// What an island's scene content knows about one of its items.
struct BuildSetItemMeta {
    std::string Name;
    std::shared_ptr<Engine::Sprite> Icon;
    Engine::Ref<Engine::SceneObject> SceneItem;
};

/// What an island's scene content attaches to the island's design.
struct BuildSetDesignMeta {
    std::string Title;
    /// Indexed by item id.
    std::vector<BuildSetItemMeta> Items;
};

} // namespace QuillmereGames::Fernhollow::Gameplay
