/*
 * Answers, by walking from an object up to its root, how faded it is and whether its controls may
 * act. Nothing is cached, so a change to a group counts at the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    FIELDS(_alpha, _interactable, _blocksRaycasts);
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float alpha = object.ActiveInHierarchy() ? 1 : 0;
    // Alphas multiply, so 0.5 under 0.5 gives 0.25.
    for (const SceneObject* level = &object; level && alpha > 0; level = level->Parent())
        if (const auto* group = level->Get<CanvasGroup>())
            alpha *= group->_alpha;
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* level = &object; level; level = level->Parent())
        if (const auto* group = level->Get<CanvasGroup>(); group && !group->_interactable)
            return false;
    return true;
}

} // namespace QuillmereGames::Fernhollow::Engine
