/*
 * Lists the listener's name beside its two events; MiniGameAnimator finds a listener by that name.
 */
#include "world/scene/AnimatorStateListener.h"

#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Animations {

COMPONENT(AnimatorStateListener);

void AnimatorStateListener::Describe(Engine::Fields<AnimatorStateListener>& fields) {
    FIELDS(_listenerName, OnStateEnterTriggered, OnStateExitTriggered);
}

} // namespace QuillmereGames::Fernhollow::Animations
