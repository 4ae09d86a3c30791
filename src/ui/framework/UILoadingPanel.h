#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow::Engine {
class Slider;
}

namespace QuillmereGames::Fernhollow {

/// A loading panel outside the screen framework, with one face for loading in general and one for content. Both bars
/// show the same progress.
class UILoadingPanel : public Engine::Component {
public:
    static void Describe(Engine::Fields<UILoadingPanel>& fields);

    void SetProgress(float progress, bool animate);
    void StopProgressAnimation();
    /// Either of these calls off a delayed hide.
    void ShowGeneralLoading() { Show(*generalLoadingRoot); }
    void ShowContentLoading() { Show(*contentLoadingRoot); }
    void HideContentLoading() { contentLoadingRoot->SetActive(false); }
    void HideAllLoading();
    void HideAllLoadingAfterDelay();

private:
    void Update(float seconds) override;
    void Show(Engine::SceneObject& root);
    void SetBars(float value);
    Engine::Routine HideSoon();

    Engine::Ref<Engine::Slider> loadingBar, contentLoadingBar;
    Engine::Ref<Engine::SceneObject> generalLoadingRoot, contentLoadingRoot;
    float smoothing = 5;

    Engine::RoutineHandle hideLoadingRoutine;
    float nextProgress = 0;
};

} // namespace QuillmereGames::Fernhollow
