/*
 * Registers the consent components and describes their fields; the one action, Show, has an empty
 * body.
 */
#include "services/ads/ConsentFlow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace QuillmereGames::Fernhollow::Advertisement {

COMPONENT(ConsentFlowCallbacks);
COMPONENT(ConsentFlowTest);
COMPONENT(UIConsentFlow);

void ConsentFlowTest::Describe(Engine::Fields<ConsentFlowTest>& fields) {
    FIELDS(resetTest);
}

void UIConsentFlow::Describe(Engine::Fields<UIConsentFlow>& fields) {
    FIELDS(window, openATTPromptButton);
    ACTIONS(Show);
}

} // namespace QuillmereGames::Fernhollow::Advertisement
