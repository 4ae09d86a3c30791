#pragma once

#include "engine/base/DateTime.h"
#include "ui/framework/INotificationProvider.h"
#include "ui/framework/ScreenHelpers.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class CanvasGroup;
class Label;
class Slider;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// What the rows of boosts and of time warps share: a description, a button, and a badge's question.
class BoosterRow : public Engine::Component, public INotificationProvider {
public:
    static void Describe(Engine::Fields<BoosterRow>& fields);

protected:
    virtual void OnUseBtnClicked() = 0;

    /// Once per frame while the popup is on show.
    virtual void Refresh() = 0;

    Engine::Tween AnimateTap() { return pulse.Play(*this, _animFactor, _animSpeed); }

    Engine::Ref<Engine::Label> _descriptionText;
    Engine::Ref<Engine::Button> _useBtn;

private:
    void Awake() override;
    void Update(float) override;

    float _animFactor = 1.05f;
    float _animSpeed = 0.2f;
    Pulse pulse;
};

/// The wait between two free grants of a row, which goes by local time.
struct GiveawayTimer {
    static void Describe(Engine::Fields<GiveawayTimer>& fields);
    static bool IsOver(Engine::DateTime lastGrant, Engine::TimeSpan wait);

    /// Shows either the time left or, once the wait is over, the button.
    void Show(Engine::DateTime lastGrant, Engine::TimeSpan wait, Engine::Button& button) const;

    Engine::Ref<Engine::Slider> _timeSlider;
    Engine::Ref<Engine::Label> _timeText;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
