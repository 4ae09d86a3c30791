#pragma once

#include "ui/framework/Menu.h"

namespace QuillmereGames::Fernhollow::Engine {
class CanvasGroup;
class Label;
class Slider;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// The loading screen: a bar that eases toward its target, over messages that take turns. It is visible from the
/// first frame.
class LoadingMenu : public Menu {
public:
    static void Describe(Engine::Fields<LoadingMenu>& fields);

    void Setup() override;
    void Show() override;
    void Hide() override;

    void SetProgress(float value) { target = value; }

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

    Engine::Ref<Engine::CanvasGroup> group;
    float target = 0;
    double prevChange = 0;
    size_t prevIndex = 0;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
