#pragma once

#include "engine/async/CompletionSource.h"
#include "ui/framework/Menu.h"

namespace QuillmereGames::Fernhollow::Engine {
class CanvasGroup;
class Label;
class Slider;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// The loading screen: a bar that eases toward its target, over messages that take turns. It is visible from the
/// first frame. When the start stops, a panel on it says why and offers to try again or to quit.
class LoadingMenu : public Menu {
public:
    static void Describe(Engine::Fields<LoadingMenu>& fields);

    void Setup() override;
    void Show() override;
    void Hide() override;

    void SetProgress(float value) { target = value; }

    /// Completes when the player taps "try again", which hides the panel. The texts come from outside the game; the
    /// panel's line that nothing was deleted shows only where that is so.
    Engine::Task<> ShowFailure(const std::string& whatFailed, const std::string& reason, bool nothingDeleted);
    /// Shows this in place of the messages until it is empty or a failure is shown.
    void ShowWait(const std::string& whatIsAwaited);
    void TryAgain();
    /// Ends the game as closing the window does.
    void Quit();

private:
    void Start() override;
    void Update(float seconds) override;
    void ChangeMessage();

    std::vector<std::string> _loadingMessages;
    Engine::Ref<Engine::Label> _loadingText;
    Engine::Ref<Engine::Slider> _slider;
    float _loadingChangeSpeed = 1, _loadingAlphaSpeed = 0.1f;
    float _fadeInSpeed = 0.2f, _fadeOutSpeed = 0.1f;
    float _sliderSmoothness = 5;
    Engine::Ref<Engine::SceneObject> _failurePanel, _failureKept;
    Engine::Ref<Engine::Label> _failureText, _failureReason;

    Engine::Ref<Engine::CanvasGroup> group;
    float target = 0;
    double prevChange = 0;
    size_t prevIndex = 0;
    std::string waitingFor;
    Engine::CompletionSource<> retry;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
