#include "ui/framework/LoadingMenu.h"

#include "engine/animation/Tween.h"
#include "engine/async/Time.h"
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
           _fadeOutSpeed, _sliderSmoothness);
}

void LoadingMenu::Setup() {
    group = Object().Require<Engine::CanvasGroup>();
    group->SetInput(false);
    group->SetAlpha(1);
}

void LoadingMenu::Start() {
    prevIndex = _loadingMessages.size() - 1;
    _loadingText->SetAlpha(0);
    ChangeMessage();
}

void LoadingMenu::Update(float seconds) {
    _slider->SetValue(Engine::Lerp(_slider->Value(), target, Engine::Clamp01(_sliderSmoothness * seconds)));
    if (Engine::Time::Now() >= prevChange + _loadingChangeSpeed)
        ChangeMessage();
}

void LoadingMenu::ChangeMessage() {
    prevChange = Engine::Time::Now();
    if (_loadingMessages.empty())
        return;
    Tween::Sequence(this)
        .Append(Tween::Alpha(_loadingText, 0, _loadingAlphaSpeed))
        .AppendCall([this] { _loadingText->SetText(_loadingMessages[prevIndex++ % _loadingMessages.size()]); })
        .Append(Tween::Alpha(_loadingText, 1, _loadingAlphaSpeed));
}

void LoadingMenu::Show() {
    target = 0;
    _slider->SetValue(0);
    group->SetInput(true);
    Tween::Alpha(group, 1, _fadeInSpeed);
}

void LoadingMenu::Hide() {
    Tween::Alpha(group, 0, _fadeOutSpeed).OnComplete([this] { group->SetInput(false); });
}

} // namespace QuillmereGames::Fernhollow::UserInterface
