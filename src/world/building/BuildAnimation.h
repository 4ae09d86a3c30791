#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Sprite;
class Texture;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::Building {

/// One item's model in the scene, which shows how far the item is built. Progress runs from 0 to 1.
class BuildAnimation : public Engine::Component {
public:
    static void Describe(Engine::Fields<BuildAnimation>& fields);

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    const std::string& Title() const { return _title; }

    /// The authored icon, or else a picture of the finished model. It stays good after the island is gone.
    const std::shared_ptr<Engine::Sprite>& Icon();

    /// Shows a state at once.
    virtual void SetProgress(float normalized) = 0;
    /// Animates a growth to that state.
    virtual void UpdateProgress(float normalized) = 0;

private:
    virtual std::shared_ptr<Engine::Texture> PictureOfModel() = 0;

    int _id = 0;
    std::string _title = "Item";
    std::shared_ptr<Engine::Sprite> _icon;
};

} // namespace QuillmereGames::Fernhollow::Building
