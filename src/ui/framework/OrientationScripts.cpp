/*
 * Adapts layouts to the screen's orientation and scale. ScreenUtils compares the orientation with
 * the last one seen and raises an event on a change. The layout components do not listen for it:
 * they reapply their values on each Update, so they need no first notification.
 */
#include "ui/framework/OrientationScripts.h"

#include "engine/base/Services.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace QuillmereGames::Fernhollow {

namespace {
// Holds the one live ScreenUtils, which Instance reads.
struct LiveScreenUtils {
    Engine::Ref<ScreenUtils> instance;
};
} // namespace

COMPONENT(ScreenUtils);
COMPONENT(GridSizeForOrientation);
COMPONENT(RepositionForOrientation);
COMPONENT(UIScaleToScreen);

void ScreenUtils::Describe(Engine::Fields<ScreenUtils>& fields) {
    FIELDS(OnScreenOrientationChange);
}

ScreenUtils* ScreenUtils::Instance() {
    return Engine::GameLocal<LiveScreenUtils>().instance.Get();
}

bool ScreenUtils::IsLandscape() {
    return Engine::Screen::Orientation() == Engine::ScreenOrientation::Landscape;
}

void ScreenUtils::Awake() {
    oldOrientation = IsLandscape();
    // The first to wake is kept; a later one destroys its whole object, not just this component.
    if (Instance())
        Object().Destroy();
    else
        Engine::GameLocal<LiveScreenUtils>().instance = this;
}

void ScreenUtils::Update(float) {
    // Stores the new orientation while comparing the old, so one turn raises one event.
    if (std::exchange(oldOrientation, IsLandscape()) != IsLandscape())
        OnScreenOrientationChange.Invoke();
}

void GridSizeForOrientation::Describe(Engine::Fields<GridSizeForOrientation>& fields) {
    FIELDS(landscapeCellSize, portraitCellSize);
}

void GridSizeForOrientation::Awake() {
    grid = Object().Require<Engine::GridLayout>();
}

void GridSizeForOrientation::Update(float) {
    grid->SetCellSize(ScreenUtils::IsLandscape() ? landscapeCellSize : portraitCellSize);
}

void RepositionForOrientation::Describe(Engine::Fields<RepositionForOrientation>& fields) {
    FIELDS(landscapeRect, portraitRect);
}

void RepositionForOrientation::Awake() {
    rectTransform = Object().Require<Engine::RectTransform>();
}

void RepositionForOrientation::Update(float) {
    // x and y are the anchored position, z and w the size.
    const Engine::Vec4 rect = ScreenUtils::IsLandscape() ? landscapeRect : portraitRect;
    rectTransform->SetAnchoredPosition({rect.x, rect.y});
    rectTransform->SetSize({rect.z, rect.w});
}

void UIScaleToScreen::Awake() {
    rectTransform = Object().Require<Engine::RectTransform>();
    // Kept from the start so that scaling does not compound: a width of 100 at factor 1.5 stays
    // 150 on later frames instead of growing to 225.
    originalSize = rectTransform->Size();
    canvas = Object().GetInParent<Engine::Canvas>();
}

void UIScaleToScreen::Update(float) {
    rectTransform->SetSize(originalSize * canvas->ScaleFactor());
}

} // namespace QuillmereGames::Fernhollow
