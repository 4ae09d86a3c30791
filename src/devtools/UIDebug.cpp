/*
 * Deactivates the overlay's root on `Awake` and then destroys its own object, so it acts only
 * once.
 */
#include "devtools/UIDebug.h"

#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::DevTools {

COMPONENT(UIDebug);
COMPONENT(UIDebugLog);

void UIDebug::Describe(Engine::Fields<UIDebug>& fields) {
    FIELDS(_root, _log);
}

void UIDebug::Awake() {
    _root->SetActive(false);
    Object().Destroy();
}

} // namespace QuillmereGames::Fernhollow::DevTools
