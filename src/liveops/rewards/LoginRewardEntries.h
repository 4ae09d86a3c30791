#pragma once

#include "engine/scene/Component.h"
#include "liveops/rewards/LoginCalendar.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Image;
class Label;
class Sprite;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// The widgets of one milestone in the login rewards popup.
class TopLoginReward {
public:
    struct Style {
        Engine::Color claimedIconColor, glowColor;
        std::shared_ptr<Engine::Sprite> defaultSprite, glowSprite;
    };

    static void Describe(Engine::Fields<TopLoginReward>& fields);

    void Setup(Style value) { style = std::move(value); }
    void Draw(LoginRewards::RewardStatus status) const;

    Engine::Button& Button() const;
    /// Where the flying icons of its prize start.
    Engine::Vec3 IconPosition(size_t prize) const;

private:
    Engine::Ref<Engine::Image> _iconImg, _stateImg;
    Engine::Ref<Engine::Button> _claimBtn;
    Engine::Ref<Engine::SceneObject> _dayTxt;

    Style style;
};

/// The widgets of one day of the streak.
class BottomLoginReward {
public:
    struct Style {
        std::shared_ptr<Engine::Sprite> claimedBg, claimableBg;
        Engine::Color claimedColor, unclaimedBgColor;
        Engine::Color lockedTextColor, claimableTextColor, claimedTextColor;
    };

    static void Describe(Engine::Fields<BottomLoginReward>& fields);

    void Setup(Style value) { style = std::move(value); }
    void Draw(LoginRewards::RewardStatus status) const;

    Engine::Button& Button() const;
    /// It has an icon for each of its prizes, in their order.
    Engine::Vec3 IconPosition(size_t prize) const;

private:
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Button> _claimBtn;
    Engine::Ref<Engine::Image> _bgImage;
    std::vector<Engine::Ref<Engine::Image>> _claimedIcons, _icons;
    std::vector<Engine::Ref<Engine::SceneObject>> _texts; ///< Shown only while the day is locked.

    Style style;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
