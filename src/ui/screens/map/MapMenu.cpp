/*
 * Fades the map in and out and moves its backdrop while it can be seen. Setup must come first, as
 * it fetches the group that the other methods use.
 */
#include "ui/screens/map/MapMenu.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(MapMenu);

void MapMenu::Describe(Engine::Fields<MapMenu>& fields) {
    fields.Inherit<Menu>();
    FIELDS(_scroll, _waterImage, _cloudsContainer1, _cloudsContainer2, _waterImageSpeed, _cloudsSpeed1, _cloudsSpeed2,
           _fadeInTime, _fadeOutTime);
}

void MapMenu::Setup() {
    group = Object().Require<Engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetInput(false);
}

void MapMenu::Show() {
    Object().SetActive(true);
    group->SetInput(true);
    Engine::Tween::Alpha(group, 1, _fadeInTime);
}

void MapMenu::Hide() {
    group->SetInput(false);
    // Input stops at once, but the object stays active until the fade ends.
    Engine::Tween::Alpha(group, 0, _fadeOutTime).OnComplete([this] { Object().SetActive(false); });
}

void MapMenu::Update(float seconds) {
    if (group->Alpha() <= 0)
        return;
    const float scrolled = _scroll->VerticalNormalizedPosition();
    // Clouds follow the scroll position, not time: halfway, a speed of 10 gives an offset of -5.
    _cloudsContainer1->SetAnchoredPosition({0, -scrolled * _cloudsSpeed1});
    _cloudsContainer2->SetAnchoredPosition({0, -scrolled * _cloudsSpeed2});
    // Water adds up over time: 0.5 seconds at speed 0.02 moves it by (-0.01, 0.01), whatever the
    // frame rate.
    waterOffset += Engine::Vec2(-1, 1) * (seconds * _waterImageSpeed);
    _waterImage->SetTextureOffset(waterOffset);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
