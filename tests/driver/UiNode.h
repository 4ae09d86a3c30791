#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Testing {

/// An interface object as the player has it at this moment.
struct UiNode {
    /// Every object of the scene's canvases that is active with an alpha above 0, in hierarchy order.
    static std::vector<UiNode> AllShown();

    /// Unique: the second sibling called "Row" is "Row[2]".
    std::string path;
    std::vector<std::string> components;
    /// In pixels from the top left.
    Engine::Rect rect;
    /// Of a label, with its markup.
    std::optional<std::string> text;
    /// Of a button.
    std::optional<bool> interactable;
    Engine::Ref<Engine::SceneObject> object;
};

} // namespace QuillmereGames::Fernhollow::Testing
