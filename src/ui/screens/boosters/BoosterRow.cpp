/*
 * Runs a booster row's button and its per-frame refresh, both held back until the economy is
 * ready, and works out for free rows how much of the wait since the last grant is left.
 */
#include "ui/screens/boosters/BoosterRow.h"

#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundations/TimeExtensions.h"

namespace QuillmereGames::Fernhollow::UserInterface {

void BoosterRow::Describe(Engine::Fields<BoosterRow>& fields) {
    FIELDS(_descriptionText, _useBtn, _animFactor, _animSpeed);
}

void BoosterRow::Awake() {
    _useBtn->OnClick.AddListener(this, [this] {
        if (EconomyIsReady())
            OnUseBtnClicked();
    });
}

void BoosterRow::Update(float) {
    if (IsOnCurrentScreen(*this) && EconomyIsReady())
        Refresh();
}

void GiveawayTimer::Describe(Engine::Fields<GiveawayTimer>& fields) {
    FIELDS(_timeSlider, _timeText);
}

// The comparison is strict, as in Show, so at exactly the full wait neither counts it as over.
bool GiveawayTimer::IsOver(Engine::DateTime lastGrant, Engine::TimeSpan wait) {
    return Engine::Clock::Now() - lastGrant > wait;
}

void GiveawayTimer::Show(Engine::DateTime lastGrant, Engine::TimeSpan wait, Engine::Button& button) const {
    const Engine::TimeSpan elapsed = Engine::Clock::Now() - lastGrant;
    button.Object().SetActive(elapsed > wait);
    _timeSlider->Object().SetActive(elapsed <= wait);
    if (elapsed > wait)
        return;
    // With a 3-hour wait and 45 minutes gone, the slider stands at 0.25 and the text shows the
    // remaining 2 hours 15 minutes.
    _timeSlider->SetValue(static_cast<float>(elapsed.TotalSeconds() / wait.TotalSeconds()));
    _timeText->SetText(Utils::TimeExtensions::FormatSpan(wait - elapsed));
}

} // namespace QuillmereGames::Fernhollow::UserInterface
