/*
 * Ends objects after a delay, by destroying or deactivating them. Destruction runs as a free task,
 * while deactivation is a routine of its component, which can be cancelled and restarted.
 */
#include "world/scene/LifetimeScripts.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow {

namespace {

Engine::Task<> DestroyAfter(Engine::Ref<Engine::SceneObject> object, float seconds) {
    co_await Engine::Delay(seconds);
    // The object may have been destroyed by other means during the delay.
    if (object)
        object->Destroy();
}

} // namespace

COMPONENT(DestroyAfterSeconds);
COMPONENT(DestroyAfterAnimation);
COMPONENT(DisableAfterSeconds);
COMPONENT(SetInactiveOnDisable);

void DestroyAfterSeconds::Describe(Engine::Fields<DestroyAfterSeconds>& fields) {
    FIELDS(_seconds);
}

void DestroyAfterSeconds::Awake() {
    DestroyAfter(Object(), _seconds).Forget();
}

void DestroyAfterAnimation::Awake() {
    DestroyAfter(Object(), Object().Require<Engine::ClipPlayer>().Clip().length).Forget();
}

void DisableAfterSeconds::Describe(Engine::Fields<DisableAfterSeconds>& fields) {
    FIELDS(_seconds);
    ACTIONS(ResetTimer, CancelTimer);
}

void DisableAfterSeconds::ResetTimer() {
    // Without this, an earlier wait would still run out. With 5 seconds set and a reset at 3, the
    // object goes inactive at 8.
    CancelTimer();
    StartRoutine(WaitAndDeactivate());
}

Engine::Routine DisableAfterSeconds::WaitAndDeactivate() {
    co_await Engine::Delay(_seconds);
    Object().SetActive(false);
}

} // namespace QuillmereGames::Fernhollow
