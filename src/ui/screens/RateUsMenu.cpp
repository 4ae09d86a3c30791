/*
 * Runs a chain of steps whose position lives in the runtime data and not in the popup, so that a
 * later opening picks it up where it stood. ShowStep stores the new position, shows the one widget
 * that matches it, and asks for the build menu when the position lies outside the list. The reward
 * step pays its crystals and moves on through the same method.
 */
#include "ui/screens/RateUsMenu.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundations/MathUtils.h"
#include "model/economy/CrystalsController.h"
#include "model/state/RuntimeData.h"
#include "ui/framework/MainMenusController.h"
#include "ui/framework/UIAnimations.h"
#include "ui/framework/Widget.h"

namespace QuillmereGames::Fernhollow::UserInterface {

namespace {
// Returns a reference, so assigning to the call writes straight into the runtime data.
int& SavedStep() {
    return Runtime::RuntimeData::Instance().Levels().RateUsStep;
}
} // namespace

COMPONENT(RateUsMenu);
COMPONENT(RateUsReward);

void RateUsMenu::Describe(Engine::Fields<RateUsMenu>& fields) {
    fields.Inherit<AnimatedPopupMenu>();
    FIELDS(_rateFlowSteps);
    ACTIONS(ShowStep, Close);
}

bool RateUsMenu::HasStepToShow() const {
    return Utils::MathUtils::IndexInRange(_rateFlowSteps, SavedStep());
}

void RateUsMenu::ShowStep(int index) {
    // A tap that comes while the popup fades out does not reopen a finished chain.
    if (SavedStep() < 0)
        return;
    SavedStep() = index;
    for (int step = 0; step < std::ssize(_rateFlowSteps); ++step) {
        Widget& widget = *_rateFlowSteps[step];
        // The chosen object is activated before its widget is told to show, and a step that leaves
        // is told to hide before its object is switched off.
        if (step == index)
            widget.Object().SetActive(true);
        widget.SetShow(step == index);
        widget.Object().SetActive(step == index);
    }
    // A next step of -1 ends here: no widget matches it, and the stored value keeps ShowStep from
    // starting the chain again.
    if (!HasStepToShow())
        MainMenusController::Instance()->ShowBuildMenu();
}

void RateUsMenu::Close() {
    SavedStep() = -1;
    MainMenusController::Instance()->ShowBuildMenu();
}

void RateUsMenu::OnShowAnimationFinished() {
    AnimatedPopupMenu::OnShowAnimationFinished();
    ShowStep(SavedStep());
}

void RateUsMenu::OnCloseAnimationFinished() {
    AnimatedPopupMenu::OnCloseAnimationFinished();
    for (const auto& step : _rateFlowSteps)
        step->SetShow(false);
}

void RateUsReward::Describe(Engine::Fields<RateUsReward>& fields) {
    FIELDS(_crystalsReward, _step, _nextStep, _rewardText, _descriptionText, _rewardCollectButton);
}

void RateUsReward::Start() {
    const std::string amount = std::to_string(_crystalsReward);
    _descriptionText->SetText("We are glad you are enjoying our game. Here are " + amount + " gems for free on us.");
    _rewardText->SetText(amount);
    _rewardCollectButton->OnClick.AddListener(this, &RateUsReward::OnRewardCollect);
}

void RateUsReward::OnRewardCollect() {
    // With _step 2 and _nextStep 3, the first tap stores 3, so a second tap on the same button
    // fails this test and pays nothing.
    if (SavedStep() != _step)
        return;
    Currencies::CrystalsController::Instance().AddCrystals(_crystalsReward, "rate_us");
    UIAnimations::Instance().PlayCrystalsEffect(_rewardCollectButton->Transform().Position(), _crystalsReward);
    Object().GetInParent<RateUsMenu>()->ShowStep(_nextStep);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
