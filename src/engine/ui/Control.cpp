/*
 * Combines a control's own switch with its active state and the groups above it.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace QuillmereGames::Fernhollow::Engine {

void Control::Describe(Fields<Control>& fields) {
    FIELDS(_interactable);
}

void Control::SetInteractable(bool interactable) {
    // The new value is stored before the hook runs, and setting the same value again calls
    // nothing.
    if (std::exchange(_interactable, interactable) != interactable)
        OnInteractableChanged();
}

bool Control::IsUsable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

} // namespace QuillmereGames::Fernhollow::Engine
