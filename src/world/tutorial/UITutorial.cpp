/*
 * Runs a list of step objects, one active at a time. A tap on a step's button raises its
 * `OnContinue`, which moves the tutorial on and refreshes which objects are active.
 * `CheckTutorialStart` has to be called first, as it connects the steps.
 */
#include "world/tutorial/UITutorial.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(UITutorialStep);
COMPONENT(UIButtonTutorialStep);
COMPONENT(UITutorial);

void UITutorialStep::Describe(Engine::Fields<UITutorialStep>& fields) {
    FIELDS(OnContinue);
}

void UIButtonTutorialStep::Describe(Engine::Fields<UIButtonTutorialStep>& fields) {
    fields.Inherit<UITutorialStep>();
    FIELDS(button);
}

void UIButtonTutorialStep::OnEnable() {
    button->OnClick.AddListener(this, [this] {
        OnContinue.Invoke();
        // Takes the step down even if nothing listens to `OnContinue`.
        Object().SetActive(false);
    });
}

void UIButtonTutorialStep::OnDisable() {
    // The button may already have been destroyed.
    if (button)
        button->OnClick.RemoveListeners(this);
}

void UITutorial::Describe(Engine::Fields<UITutorial>& fields) {
    FIELDS(hiddenObjects, tutorialSteps);
    ACTIONS(CheckTutorialStart, IncreaseTutorialStep);
}

void UITutorial::CheckTutorialStart() {
    for (const auto& step : tutorialSteps) {
        // Removing first keeps a repeated call from connecting twice, which would skip a step on
        // each tap.
        step->OnContinue.RemoveListeners(this);
        step->OnContinue.AddListener(this, &UITutorial::IncreaseTutorialStep);
    }
    ShowCurrentStep();
}

void UITutorial::IncreaseTutorialStep() {
    if (IsFinished())
        return;
    ++tutorialStep;
    ShowCurrentStep();
}

// With three steps, position 3 matches no index: all steps go off and the hidden objects appear.
// An empty list is finished from the start.
void UITutorial::ShowCurrentStep() const {
    for (int index = 0; index < std::ssize(tutorialSteps); ++index)
        tutorialSteps[index]->Object().SetActive(index == tutorialStep);
    for (const auto& object : hiddenObjects)
        object->SetActive(IsFinished());
}

} // namespace QuillmereGames::Fernhollow
