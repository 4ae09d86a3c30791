/*
 * Swaps the current screen for another and fades a moving background in or out to suit it.
 * ShowMenu hides the old menu, places and shows the new one, then asks it whether the background
 * belongs behind it.
 */
#include "ui/framework/MenuContainer.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(MenuBackground);
COMPONENT(MenuContainer);

void MenuBackground::Describe(Engine::Fields<MenuBackground>& fields) {
    FIELDS(_backgroundImage, _backgroundOffsetSpeed, _fadeInSpeed, _fadeOutSpeed);
}

void MenuBackground::Awake() {
    Object().Require<Engine::RectTransform>().SetOffsets({0, 0}, {0, 0});
    group = Object().Require<Engine::CanvasGroup>();
    group->SetInput(false);
    group->SetAlpha(0);
}

void MenuBackground::Update(float seconds) {
    backgroundOffset += Engine::Vec2(-1, 1) * (seconds * _backgroundOffsetSpeed);
    _backgroundImage->SetTextureOffset(backgroundOffset);
}

void MenuBackground::Show() {
    // The flag changes with the test, so repeated calls while open do not restart the fade.
    if (std::exchange(opened, true))
        return;
    group->SetInput(true);
    Engine::Tween::Alpha(group, 1, _fadeInSpeed);
}

void MenuBackground::Hide() {
    if (std::exchange(opened, false))
        Engine::Tween::Alpha(group, 0, _fadeOutSpeed);
}

void MenuContainer::Describe(Engine::Fields<MenuContainer>& fields) {
    FIELDS(_activeMenuSiblingIndex, _background);
    ACTIONS(CloseCurrentMenu);
}

void MenuContainer::ShowMenu(Engine::Ref<Menu> menu, bool changeSiblingIndex) {
    if (menu == current)
        return;
    if (current)
        current->Hide();
    // Set before Show, so code that runs there already finds the new menu in Current.
    current = menu;
    if (menu && changeSiblingIndex)
        menu->Object().SetSiblingIndex(_activeMenuSiblingIndex);
    if (menu)
        menu->Show();

    // With no menu at all the background shows as well.
    if (!current || current->WithBackground())
        _background->Show();
    else
        _background->Hide();
}

void MenuContainer::CloseCurrentMenu() {
    // Names the base version, so an override in a subclass cannot redirect the closing to another
    // screen.
    MenuContainer::ShowMenu(nullptr, false);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
