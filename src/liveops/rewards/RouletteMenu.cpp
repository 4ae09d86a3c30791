/*
 * Runs the prize wheel from the tap to the payment. Only a free spin turns the wheel; an advert or
 * a purchase just adds one to the count, and the next Update then swaps the buttons. A spin picks
 * its segment, charges the player, holds autosaves and turns the wheel, and OnSpinComplete pays
 * and releases the hold. If the player leaves during the turn, PayBeforeLeaving pays at once and
 * keeps the prize in paidEarly, so that the end of the spin only shows it. The winner field marks
 * a running spin throughout.
 */
#include "liveops/rewards/RouletteMenu.h"

#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "liveops/rewards/RouletteRewardDisplay.h"
#include "liveops/rewards/RouletteSpins.h"
#include "model/state/RuntimeData.h"
#include "ui/framework/FadeChildrenWidget.h"
#include "ui/framework/MainMenusController.h"
#include "ui/framework/ScreenHelpers.h"
#include "world/audio/AudioManager.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Engine::Ease;
using Engine::Tween;
using LoginRewards::RouletteSpins;

namespace {

constexpr float FULL_TURN = 360;
/// A positive turn about it is anticlockwise.
const Engine::Vec3 AXLE(0, 0, 1);

void Play(const std::shared_ptr<Engine::AudioClip>& sound) {
    Audio::AudioManager::Instance()->PlaySound(sound);
}

} // namespace

COMPONENT(RouletteMenu);

void RouletteMenu::Describe(Engine::Fields<RouletteMenu>& fields) {
    fields.Inherit<Menu>();
    FIELDS(_closeButton, _adSpinButton, _freeSpinButton, _buySpinButton, _freeSpinsCountText);
    FIELDS(_rewardWheel, _rewardDisplays, _rewards, _children, _fadeInSpeed, _fadeOutSpeed, _glowEffect,
           _glowAnimationDuration);
    FIELDS(_boostX2Id, _boostX4Id, _boostX6Id, _boostX8Id, _boostX10Id);
    FIELDS(_spinLoops, _spinAnimationDuration, _spinSpeedUpAnimationDuration, _spinSlowDownAnimationDuration);
    FIELDS(_wheelSoundEffect, _rewardSoundEffect, _useSpinSoundEffect, _buySpinsSoundEffect);
}

void RouletteMenu::Setup() {
    // The other methods use this group, so Setup has to run before Show or Hide.
    group = Object().Require<Engine::CanvasGroup>();
    group->SetInput(false);
    group->SetAlpha(0);
    _freeSpinButton->OnClick.AddListener(this, &RouletteMenu::OnFreeSpinClicked);
    _adSpinButton->OnClick.AddListener(this, &RouletteMenu::OnAdSpinClicked);
    _buySpinButton->OnClick.AddListener(this, &RouletteMenu::OnBuySpinClicked);
}

void RouletteMenu::Show() {
    _children->SetShow(true);
    group->SetInput(true);
    Tween::Alpha(group, 1, _fadeInSpeed);
    // Refreshed on each opening, because the text of a time warp depends on the player's cash
    // production at that time.
    SetupRewards();
}

void RouletteMenu::Hide() {
    _children->SetShow(false);
    Tween::Alpha(group, 0, _fadeOutSpeed).OnComplete([this] { group->SetInput(false); });
}

void RouletteMenu::Update(float) {
    if (!EconomyIsReady())
        return;
    const int spins = RouletteSpins::Held();
    _freeSpinsCountText->SetText(std::to_string(spins));
    _freeSpinButton->Object().SetActive(spins > 0);
    _adSpinButton->Object().SetActive(spins <= 0);
    _buySpinButton->Object().SetActive(spins <= 0);
}

void RouletteMenu::OnApplicationPause(bool paused) {
    if (paused)
        PayBeforeLeaving();
}

void RouletteMenu::OnApplicationQuit() {
    PayBeforeLeaving();
}

// Leaving saves the game with the spin charged, and the player may never be back to see the wheel stop.
void RouletteMenu::PayBeforeLeaving() {
    // A pause followed by a quit in the same spin comes here twice; paidEarly stops the second
    // payment.
    if (!winner || paidEarly)
        return;
    // The prize goes in before the save, so the saved game holds both the charge and what it
    // bought.
    paidEarly = Grant(*winner);
    auto& data = Runtime::RuntimeData::Instance();
    data.SetAutosavesHeld(false);
    data.Save().Forget();
}

void RouletteMenu::SetupRewards() {
    // One segment number indexes both lists, so unequal lengths would pair prizes with the wrong
    // displays or read past an end. On a mismatch the previous draw table stays as it was.
    if (_rewards.size() != _rewardDisplays.size()) {
        Engine::Log::Error("Rewards count mismatch. Ensure rewards count is aligned with reward displays count.");
        return;
    }
    // Built aside and then moved in, so reopening the screen replaces the old weights rather than
    // adding to them.
    Engine::WeightedChoice<size_t> choice;
    for (size_t segment = 0; segment < _rewards.size(); ++segment) {
        _rewardDisplays[segment]->SetRewardSprite(_rewards[segment].Icon());
        _rewardDisplays[segment]->SetRewardText(_rewards[segment].FormatRewardText());
        choice.Add(segment, _rewards[segment].Weight());
    }
    rewardIdRandomizer = std::move(choice);
}

void RouletteMenu::SetButtonsEnabled(bool enabled) const {
    for (const auto& button : {_closeButton, _adSpinButton, _freeSpinButton, _buySpinButton})
        button->SetInteractable(enabled);
}

// Guards the three spin buttons against overlap: a second spin would overwrite winner, and the
// first prize would be lost.
bool RouletteMenu::IsIdle() const {
    return EconomyIsReady() && !winner && !watchingAd;
}

void RouletteMenu::OnFreeSpinClicked() {
    if (!IsIdle())
        return;
    // The draw comes before the charge, so a wheel with nothing to draw costs the player no spin.
    if (!rewardIdRandomizer.CanDraw()) {
        Engine::Log::Error("The wheel has no reward to draw.");
        return;
    }
    const size_t segment = rewardIdRandomizer.Draw();
    if (!RouletteSpins::Use())
        return;
    Play(_useSpinSoundEffect);
    SetButtonsEnabled(false);
    Spin(segment);
}

Engine::Task<> RouletteMenu::OnAdSpinClicked() {
    if (!IsIdle())
        co_return;
    watchingAd = true;
    // Clears the flag on every way out of the coroutine, including an exception; a flag left set
    // would block the wheel for good.
    const Engine::Finally watched([this] { watchingAd = false; });
    // An advert that does not earn its reward adds no spin.
    if (co_await WatchRewardedAd())
        RouletteSpins::GrantForAd();
}

void RouletteMenu::OnBuySpinClicked() {
    // The button is still there for a second tap in the frame of a purchase.
    if (!IsIdle() || RouletteSpins::Held() > 0)
        return;
    // A failed purchase means too few crystals, so the store opens instead.
    if (RouletteSpins::Buy())
        Play(_buySpinsSoundEffect);
    else
        MainMenusController::Instance()->ShowStore();
}

void RouletteMenu::Spin(size_t segment) {
    winner = segment;
    // The spin is charged, and an autosave before the prize would keep that alone.
    Runtime::RuntimeData::Instance().SetAutosavesHeld(true);
    Play(_wheelSoundEffect);

    const auto turn = [this](float degrees, float seconds, Ease ease) {
        return Tween::Rotate(_rewardWheel, AXLE, degrees, seconds).SetEase(ease);
    };
    const auto loops = static_cast<float>(_spinLoops);
    // Measured before the wheel moves. The turns before the last one are whole, so the angle still
    // holds when the wheel slows down.
    const float endAngle = CalculateSpinEndAngle(*_rewardDisplays[segment]);
    Tween::Sequence(this)
        .Append(turn(-FULL_TURN, _spinSpeedUpAnimationDuration, Ease::InCubic))
        .Append(turn(-FULL_TURN * loops, _spinAnimationDuration * loops, Ease::Linear))
        .Append(turn(endAngle - 2 * FULL_TURN, _spinSlowDownAnimationDuration, Ease::OutCubic))
        .AppendCall([this] { OnSpinComplete(); });
}

// Gives the anticlockwise turn that brings the segment from where it is now to the top. The
// arguments of atan2 are x first, so zero is straight up and angles grow clockwise: a segment on
// the right gives 90, and one on the left gives -90, which becomes 270.
float RouletteMenu::CalculateSpinEndAngle(const RouletteRewardDisplay& display) const {
    const Engine::Vec3 direction = display.Target().Position() - _rewardWheel->Transform().Position();
    const float clockwiseFromTop = glm::degrees(std::atan2(direction.x, direction.y));
    return std::fmod(clockwiseFromTop + FULL_TURN, FULL_TURN);
}

void RouletteMenu::OnSpinComplete() {
    const size_t segment = *std::exchange(winner, std::nullopt);
    SetButtonsEnabled(true);
    // A prize paid early is taken out of paidEarly here, so that the next spin pays its own.
    const LoginRewards::Prize prize = paidEarly ? *std::exchange(paidEarly, std::nullopt) : Grant(segment);
    // Released only after the payment, so no autosave can hold the charge without the prize.
    Runtime::RuntimeData::Instance().SetAutosavesHeld(false);
    prize.PlayEffect(_rewardDisplays[segment]->Target().Position());
    Play(_rewardSoundEffect);
    PlayGlowAnimation();
}

LoginRewards::Prize RouletteMenu::Grant(size_t segment) const {
    return _rewards[segment].Grant({_boostX2Id, _boostX4Id, _boostX6Id, _boostX8Id, _boostX10Id});
}

void RouletteMenu::PlayGlowAnimation() const {
    // A rotation left from an earlier win would switch the glow off in the middle of this one when
    // it finished.
    Tween::CancelAll(_glowEffect);
    _glowEffect->Transform().SetLocalScale(Engine::Vec3(0));
    _glowEffect->SetActive(true);
    Tween::Rotate(_glowEffect, AXLE, FULL_TURN, _glowAnimationDuration).OnComplete([glow = _glowEffect] {
        glow->SetActive(false);
    });
    Tween::Scale(_glowEffect, 1, _glowAnimationDuration).SetEase(Ease::OutBounce);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
