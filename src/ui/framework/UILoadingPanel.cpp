/*
 * Eases two progress bars toward one target and switches the two loading roots. `SetProgress`
 * stores the target and `Update` closes the gap frame by frame, while a delayed hide waits in a
 * routine that showing either root stops.
 */
#include "ui/framework/UILoadingPanel.h"

#include "engine/async/Waits.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(UILoadingPanel);

void UILoadingPanel::Describe(Engine::Fields<UILoadingPanel>& fields) {
    FIELDS(loadingBar, contentLoadingBar, generalLoadingRoot, contentLoadingRoot, smoothing);
    ACTIONS(StopProgressAnimation, ShowGeneralLoading, ShowContentLoading, HideContentLoading, HideAllLoading,
            HideAllLoadingAfterDelay);
}

void UILoadingPanel::SetProgress(float progress, bool animate) {
    nextProgress = progress;
    if (!animate)
        SetBars(progress);
}

void UILoadingPanel::StopProgressAnimation() {
    // With the bar's present value as the target, `Update` has no gap left to close.
    nextProgress = contentLoadingBar->Value();
}

void UILoadingPanel::Update(float seconds) {
    // Each frame covers a share of the remaining gap: a smoothing of 5 and a frame of 0.02 seconds
    // give a tenth of it. The clamp keeps a long frame from overshooting the target.
    SetBars(Engine::Lerp(contentLoadingBar->Value(), nextProgress, Engine::Clamp01(seconds * smoothing)));
}

void UILoadingPanel::SetBars(float value) {
    loadingBar->SetValue(value);
    contentLoadingBar->SetValue(value);
}

void UILoadingPanel::Show(Engine::SceneObject& root) {
    hideLoadingRoutine.Stop();
    root.SetActive(true);
}

void UILoadingPanel::HideAllLoading() {
    generalLoadingRoot->SetActive(false);
    contentLoadingRoot->SetActive(false);
}

void UILoadingPanel::HideAllLoadingAfterDelay() {
    // A repeated call starts the one-second wait again, so that only one hide is pending.
    hideLoadingRoutine.Stop();
    hideLoadingRoutine = StartRoutine(HideSoon());
}

Engine::Routine UILoadingPanel::HideSoon() {
    co_await Engine::Delay(1);
    HideAllLoading();
}

} // namespace QuillmereGames::Fernhollow
