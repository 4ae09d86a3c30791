/*
 * Shows the loading progress, a line of changing messages and a panel for failures. Update moves
 * the slider towards `target` and changes the message at intervals, except while a wait text is
 * set. ShowFailure hands its caller a task that TryAgain completes, which is how the player's
 * press reaches the code that waits.
 */
#include "ui/framework/LoadingMenu.h"

#include "engine/animation/Tween.h"
#include "engine/async/Time.h"
#include "engine/base/Errors.h"
#include "engine/host/Host.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Engine::Tween;

COMPONENT(LoadingMenu);

void LoadingMenu::Describe(Engine::Fields<LoadingMenu>& fields) {
    fields.Inherit<Menu>();
    FIELDS(_loadingMessages, _loadingText, _slider, _loadingChangeSpeed, _loadingAlphaSpeed, _fadeInSpeed,
           _fadeOutSpeed, _sliderSmoothness, _failurePanel, _failureText, _failureReason, _failureKept);
    ACTIONS(TryAgain, Quit);
}

void LoadingMenu::Setup() {
    group = Object().Require<Engine::CanvasGroup>();
    group->SetInput(false);
    group->SetAlpha(1);
}

void LoadingMenu::Start() {
    // With three messages the first one shown is index 2, then 3 % 3 = 0, then 1.
    prevIndex = _loadingMessages.size() - 1;
    _loadingText->SetAlpha(0);
    ChangeMessage();
}

void LoadingMenu::Update(float seconds) {
    // A smoothness of 5 and a frame of 0.1 seconds cover half of the remaining way. The clamp
    // makes a very long frame land on the target instead of passing it.
    _slider->SetValue(Engine::Lerp(_slider->Value(), target, Engine::Clamp01(_sliderSmoothness * seconds)));
    if (waitingFor.empty() && Engine::Time::Now() >= prevChange + _loadingChangeSpeed)
        ChangeMessage();
}

void LoadingMenu::ChangeMessage() {
    prevChange = Engine::Time::Now();
    if (_loadingMessages.empty() && waitingFor.empty())
        return;
    // The text is chosen when it changes, so that a change already under way shows a wait that began since.
    Tween::Sequence(this)
        .Append(Tween::Alpha(_loadingText, 0, _loadingAlphaSpeed))
        .AppendCall([this] {
            _loadingText->SetText(waitingFor.empty() ? _loadingMessages[prevIndex++ % _loadingMessages.size()]
                                                     : waitingFor);
        })
        .Append(Tween::Alpha(_loadingText, 1, _loadingAlphaSpeed));
}

void LoadingMenu::ShowWait(const std::string& whatIsAwaited) {
    // The same text sent again does not restart the fade.
    if (whatIsAwaited == waitingFor)
        return;
    waitingFor = whatIsAwaited;
    ChangeMessage();
}

Engine::Task<> LoadingMenu::ShowFailure(const std::string& whatFailed, const std::string& reason, bool nothingDeleted) {
    _failureText->SetText(whatFailed);
    _failureKept->SetActive(nothingDeleted);
    // A damaged file can make for a reason longer than any panel; its start says enough.
    constexpr std::size_t LONGEST_REASON = 300;
    _failureReason->SetText(reason.size() <= LONGEST_REASON ? reason : Engine::Excerpt(reason, LONGEST_REASON));
    _failurePanel->SetActive(true);
    // Its messages would say that loading goes on.
    _loadingText->Object().SetActive(false);
    // If the old text stayed, the rotation would remain paused, and the same wait reported after a
    // retry would count as unchanged.
    waitingFor.clear();
    // The source of an earlier failure is already settled, so each failure needs its own.
    retry = {};
    return retry.GetTask();
}

void LoadingMenu::TryAgain() {
    _failurePanel->SetActive(false);
    _loadingText->Object().SetActive(true);
    // Comes last, because the waiting code may resume within this call and open the panel again.
    retry.SetResult();
}

void LoadingMenu::Quit() {
    Engine::Host::Current().RequestQuit();
}

void LoadingMenu::Show() {
    target = 0;
    // Set directly, so the bar starts at 0 instead of gliding back from an earlier value.
    _slider->SetValue(0);
    group->SetInput(true);
    Tween::Alpha(group, 1, _fadeInSpeed);
}

void LoadingMenu::Hide() {
    Tween::Alpha(group, 0, _fadeOutSpeed).OnComplete([this] { group->SetInput(false); });
}

} // namespace QuillmereGames::Fernhollow::UserInterface
