#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {
class UIWatchAdButton;
}

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Label;
class Slider;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::DailyGift {

/// The gift panel. It shows one of three things: the free button, the ad button, or the wait for the next gift.
class UIDailyGiftCrystals : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIDailyGiftCrystals>& fields);

private:
    void OnEnable() override { UpdateButtonState(); }
    void Start() override;
    void Update(float seconds) override;

    void UpdateButtonState();
    void ShowRemainingTime() const;
    void OnFreeClicked();
    void OnAdWatched();
    void Celebrate() const;

    int giftAmount = 10;
    Engine::Ref<Engine::SceneObject> freeRoot, timerRoot, watchAdRoot;
    Engine::Ref<Engine::Label> stepText, timerLeftText;
    Engine::Ref<Engine::Button> freeButton;
    Engine::Ref<Engine::Slider> timerLeftProgress;
    Engine::Ref<UIWatchAdButton> watchAdButton;
    /// One for each gift of the period, shown once it is collected.
    std::vector<Engine::Ref<Engine::SceneObject>> collectedMarks;

    Engine::DateTime timerEnd;
    Engine::TimeSpan timerLength;
};

} // namespace QuillmereGames::Fernhollow::DailyGift
