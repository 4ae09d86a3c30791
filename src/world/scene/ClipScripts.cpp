/*
 * Plays a clip when its object is enabled, or rewinds it on disabling, through a shared lookup of
 * the player.
 */
#include "world/scene/ClipScripts.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(AnimationPlayOnEnable);
COMPONENT(AnimationRewindOnDisable);

void ClipScript::Describe(Engine::Fields<ClipScript>& fields) {
    FIELDS(_anim);
}

Engine::ClipPlayer& ClipScript::Player() {
    // Looked up on first need and then kept, so an authored player takes precedence.
    if (!_anim)
        _anim = Object().Require<Engine::ClipPlayer>();
    return *_anim;
}

void AnimationPlayOnEnable::OnEnable() {
    Player().Play();
}

void AnimationRewindOnDisable::OnDisable() {
    Player().Rewind();
}

} // namespace QuillmereGames::Fernhollow
