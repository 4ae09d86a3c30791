/*
 * Switches off every toggle below the group's object except the chosen one, including those on
 * inactive objects, so that a hidden toggle does not stay on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    FIELDS(_allowSwitchOff);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen) const {
    for (Toggle* toggle : Object().GetAllInChildren<Toggle>(Search::IncludeInactive))
        if (toggle != &chosen)
            toggle->SetIsOn(false);
}

} // namespace QuillmereGames::Fernhollow::Engine
