#pragma once

#include "engine/async/Task.h"
#include "engine/base/WeightedChoice.h"
#include "liveops/rewards/RouletteReward.h"
#include "ui/framework/Menu.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Engine {
class AudioClip;
class Button;
class CanvasGroup;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

class FadeChildrenWidget;
class RouletteRewardDisplay;

/// The prize wheel. A spin draws its segment by weight first, then turns the wheel until that segment is under the
/// pointer, and pays when it stops. The screen stays active while it is hidden, so a spin always ends.
class RouletteMenu : public Menu {
public:
    static void Describe(Engine::Fields<RouletteMenu>& fields);

    void Setup() override;
    void Show() override;
    void Hide() override;

    const std::vector<RouletteReward>& Rewards() const { return _rewards; }

private:
    using Sound = std::shared_ptr<Engine::AudioClip>;

    void Update(float) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void PayBeforeLeaving();

    void SetupRewards();
    void SetButtonsEnabled(bool enabled) const;
    bool IsIdle() const;

    void OnFreeSpinClicked();
    Engine::Task<> OnAdSpinClicked();
    void OnBuySpinClicked();

    void Spin(size_t segment);
    float CalculateSpinEndAngle(const RouletteRewardDisplay& display) const;
    void OnSpinComplete();
    LoginRewards::Prize Grant(size_t segment) const;
    void PlayGlowAnimation() const;

    Engine::Ref<Engine::Button> _closeButton, _adSpinButton, _freeSpinButton, _buySpinButton;
    Engine::Ref<Engine::SceneObject> _rewardWheel, _glowEffect;
    Engine::Ref<Engine::Label> _freeSpinsCountText;
    std::vector<Engine::Ref<RouletteRewardDisplay>> _rewardDisplays;
    std::vector<RouletteReward> _rewards; ///< One for each display, in their order.
    int _boostX2Id = 2, _boostX4Id = 4, _boostX6Id = 6, _boostX8Id = 8, _boostX10Id = 10;
    Engine::Ref<FadeChildrenWidget> _children;
    float _fadeInSpeed = 0.2f;
    float _fadeOutSpeed = 0.1f;
    float _glowAnimationDuration = 1;
    int _spinLoops = 1;
    float _spinAnimationDuration = 0; ///< Of each of the loops.
    float _spinSpeedUpAnimationDuration = 0;
    float _spinSlowDownAnimationDuration = 0;
    Sound _wheelSoundEffect, _rewardSoundEffect, _useSpinSoundEffect, _buySpinsSoundEffect;

    Engine::Ref<Engine::CanvasGroup> group;
    Engine::WeightedChoice<size_t> rewardIdRandomizer;
    /// The segment that the running spin will stop on.
    std::optional<size_t> winner;
    /// Its prize, if the player left while the wheel was turning.
    std::optional<LoginRewards::Prize> paidEarly;
    bool watchingAd = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
