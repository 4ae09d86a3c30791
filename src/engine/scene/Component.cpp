/*
 * Keeps a component's hooks in step with its enabled flag, its object's activity and its
 * destruction. `RefreshState` compares the state that should hold with `live` and calls a hook
 * only on a change. Once `dying` is set it does nothing more, and the destruction methods take
 * over.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace QuillmereGames::Fernhollow::Engine {

void Component::Describe(Fields<Component>& fields) {
    // Content calls this `enabled`. Reading it stores the value directly, without `RefreshState`.
    FIELDS(_enabled);
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        RefreshState();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying || !object->ActiveInHierarchy())
        return {};
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return std::move(routine).Start([this](const RoutineHandle& handle) { routines.push_back(handle); });
}

void Component::StopAllRoutines() {
    // The list is emptied first, so that the loop runs over handles which nothing else can change.
    for (const auto& handle : std::exchange(routines, {}))
        handle.Stop();
}

void Component::RefreshState() {
    if (dying)
        return;
    if (!object->ActiveInHierarchy()) {
        StopAllRoutines();
    } else if (!awake) {
        awake = awaking = true;
        Guarded([this] { Awake(); });
        awaking = false;
    }

    // Everything is asked again because `Awake` may have changed it. If `Awake` disables the
    // component, the nested call finds `awaking` set and returns, and here `_enabled` is false, so
    // `OnEnable` does not run.
    const bool shouldBeLive = awake && !awaking && _enabled && object->ActiveInHierarchy();
    if (std::exchange(live, shouldBeLive) == shouldBeLive)
        return;
    if (live && !started)
        Scene::Current().starting.emplace_back(this);
    Guarded([this] { live ? OnEnable() : OnDisable(); });
}

void Component::BeginDestruction() {
    dying = true;
    StopAllRoutines();
    CancelTasks();
}

void Component::RunDestructionHooks() {
    if (std::exchange(live, false))
        Guarded([this] { OnDisable(); });
    if (std::exchange(awake, false))
        Guarded([this] { OnDestroy(); });
}

void Component::EndDestruction() {
    // Repeated for tasks that the destruction hooks have started.
    BeginDestruction();
    EndLife();
}

} // namespace QuillmereGames::Fernhollow::Engine
