/*
 * Moves the highlight between tabs, switching the former one off before the next goes on; null
 * leaves none lit.
 */
#include "ui/framework/Navigation.h"

#include "engine/scene/Fields.h"
#include "ui/framework/NavigationItem.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(Navigation);

void Navigation::SetActive(const Engine::Ref<NavigationItem>& item) {
    if (item == current)
        return;
    if (current)
        current->SetActive(false);
    current = item;
    if (current)
        current->SetActive(true);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
