#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Image;
class Label;
class Sprite;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// The icon and the amount on one segment of the wheel.
class RouletteRewardDisplay : public Engine::Component {
public:
    static void Describe(Engine::Fields<RouletteRewardDisplay>& fields);

    /// The point of the segment that stops under the pointer.
    const Engine::Transform& Target() const { return _target->Transform(); }
    void SetRewardSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetRewardText(const std::string& text);

private:
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<Engine::Image> _rewardIcon;
    Engine::Ref<Engine::Label> _rewardAmountText;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
