/*
 * On waking, stretches a screen over its parent and then runs Setup, which hides it unless a
 * subclass overrides that.
 */
#include "ui/framework/Menu.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(Menu);

void Menu::Describe(Engine::Fields<Menu>& fields) {
    FIELDS(_withBackground);
}

void Menu::Awake() {
    Object().Require<Engine::RectTransform>().SetOffsets({0, 0}, {0, 0});
    Setup();
}

} // namespace QuillmereGames::Fernhollow::UserInterface
