#pragma once

#include "engine/base/Math.h"
#include "engine/base/Services.h"

namespace QuillmereGames::Fernhollow::Engine {

enum class ScreenOrientation { Portrait, Landscape };

/// The size of what the game draws into, in pixels. The host keeps it current.
class Screen {
public:
    static glm::ivec2 Size() { return GameLocal<Screen>().size; }
    static void SetSize(glm::ivec2 size) {
        GameLocal<Screen>().size = {size.x > 1 ? size.x : 1, size.y > 1 ? size.y : 1};
    }

    static ScreenOrientation Orientation() {
        return Size().x > Size().y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }

private:
    glm::ivec2 size{540, 960};
};

} // namespace QuillmereGames::Fernhollow::Engine
