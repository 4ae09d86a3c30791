#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
}

namespace QuillmereGames::Fernhollow {

/// A step of the older tutorial.
class UITutorialStep : public Engine::Component {
public:
    static void Describe(Engine::Fields<UITutorialStep>& fields);

    Engine::Event<> OnContinue;
};

/// A step that ends with a tap on its button.
class UIButtonTutorialStep : public UITutorialStep {
public:
    static void Describe(Engine::Fields<UIButtonTutorialStep>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Button> button;
};

/// The tutorial of the older windows: it shows its steps' objects one by one and keeps some others hidden until the
/// end. Its progress is not saved.
class UITutorial : public Engine::Component {
public:
    static void Describe(Engine::Fields<UITutorial>& fields);

    bool IsFinished() const { return tutorialStep >= std::ssize(tutorialSteps); }
    void CheckTutorialStart();
    void IncreaseTutorialStep();

private:
    void ShowCurrentStep() const;

    std::vector<Engine::Ref<Engine::SceneObject>> hiddenObjects;
    std::vector<Engine::Ref<UITutorialStep>> tutorialSteps;
    int tutorialStep = 0;
};

} // namespace QuillmereGames::Fernhollow
