#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"

namespace QuillmereGames::Fernhollow::Engine {
class SceneObject;
}

namespace QuillmereGames::Fernhollow::Building {
class BuildAnimation;
}

namespace QuillmereGames::Fernhollow::Preview {

/// One island under the game's camera, with nothing else of the game, to be set to any state and looked at.
class IslandStudio {
public:
    explicit IslandStudio(const std::string& islandFile);

    const Engine::SceneObject& Island() const { return island; }
    const std::vector<Building::BuildAnimation*>& Items() const { return items; }
    Building::BuildAnimation& Item(int id) const;

    /// Progress may only fall from one call to the next, as in the game.
    void SetProgress(float progress) const;
    /// Moves the camera as the game does when the item is bought.
    void FocusOn(const Building::BuildAnimation& item) const;

    /// With `guides`, the parts that the HUD and the build sheet cover are darkened.
    Engine::Bitmap Photograph(int width, int height, bool guides) const;
    /// Every item's icon, six to a row in the order of their ids.
    Engine::Bitmap IconSheet() const;

private:
    Engine::SceneObject& camera;
    Engine::SceneObject& island;
    std::vector<Building::BuildAnimation*> items;
};

} // namespace QuillmereGames::Fernhollow::Preview
