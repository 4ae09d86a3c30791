/*
 * Ties the authored fields of the tutorial's steps to their structs, so that a scene can list the
 * steps as data. The key under which a step's settings stand decides which alternative its `Kind`
 * holds.
 */
#include "world/tutorial/TutorialSteps.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace QuillmereGames::Fernhollow::CameraControls {

COMPONENT(TutorialStepsCollection);

void MessageTutorialStep::Describe(Engine::Fields<MessageTutorialStep>& fields) {
    FIELDS(Image, Subject);
}

void ClickTutorialStep::Describe(Engine::Fields<ClickTutorialStep>& fields) {
    FIELDS(Button, AreaOverwrite);
}

void TutorialStep::Describe(Engine::Fields<TutorialStep>& fields) {
    FIELDS(Name, TutorialId, Message);
    // A step with none of these four keys keeps the variant's first alternative, a message without
    // picture or subject.
    fields.Custom<MessageTutorialStep>("show", [](TutorialStep& step, auto kind) { step.Kind = kind; });
    fields.Custom<ClickTutorialStep>("click", [](TutorialStep& step, auto kind) { step.Kind = kind; });
    // Coins and start steps have no settings, so the node's content is ignored.
    fields.Custom<Engine::Node>("coins", [](TutorialStep& step, auto) { step.Kind = CoinsTutorialStep(); });
    fields.Custom<Engine::Node>("start", [](TutorialStep& step, auto) { step.Kind = StartTutorialStep(); });
}

void TutorialStepsCollection::Describe(Engine::Fields<TutorialStepsCollection>& fields) {
    FIELDS(Steps);
}

} // namespace QuillmereGames::Fernhollow::CameraControls
