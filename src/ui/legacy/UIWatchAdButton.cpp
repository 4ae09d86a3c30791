/*
 * Turns a tap into an ad request: OnClick is raised before the ad is asked for, and OnAdWatched
 * once the awaited result is true.
 */
#include "ui/legacy/UIWatchAdButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "ui/framework/ScreenHelpers.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(UIWatchAdButton);

void UIWatchAdButton::Describe(Engine::Fields<UIWatchAdButton>& fields) {
    FIELDS(button, OnClick, OnAdWatched);
}

void UIWatchAdButton::Awake() {
    if (!button)
        button = Object().Require<Engine::Button>();
    button->OnClick.AddListener(this, &UIWatchAdButton::WatchAd);
}

void UIWatchAdButton::OnDestroy() {
    // Assigning an empty event drops the listener that Awake added.
    if (button)
        button->OnClick = {};
}

Engine::Task<> UIWatchAdButton::WatchAd() {
    OnClick.Invoke();
    if (co_await UserInterface::WatchRewardedAd())
        OnAdWatched.Invoke();
}

} // namespace QuillmereGames::Fernhollow
