#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Waits.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

namespace QuillmereGames::Fernhollow::Engine {

template <class T>
class Fields;

/// A piece of behaviour on a scene object. The engine calls its hooks while it is enabled and its object is active;
/// an exception in a hook is logged and the frame goes on. docs/engine.md shows how to declare one.
class Component : public Mortal {
public:
    virtual ~Component() = default;

    static void Describe(Fields<Component>& fields);

    SceneObject& Object() const { return *object; }
    Engine::Transform& Transform() const { return object->Transform(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return live; }

    /// Runs a routine up to its first wait, and from then on once per frame until it ends, is stopped or the object is
    /// deactivated. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// The creation hook: once, when the object is first active, with every authored value in place.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update and after the creation hooks of everything created with it.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if `Awake` has run. The component's tasks and routines have ended by then.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // These three also reach components that are inactive, and must not change the tree.

    /// The component stands on its object with its authored values, as does everything created with it; no `Awake`
    /// has run yet. Parents are told before their children. What it throws fails the load.
    virtual void OnLoaded() {}
    virtual void OnParentChanged() {}
    /// A child was added, removed, moved, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class Prefab;
    friend class Scene;
    friend class SceneObject;

    // A component that does not override one of these drops out of that list at the first call.
    virtual void Update(float /*seconds*/) { updates = false; }
    virtual void FixedUpdate() { fixedUpdates = false; }

    void RefreshState();
    void BeginDestruction();
    void RunDestructionHooks();
    void EndDestruction();

    bool _enabled = true;
    bool awake = false, awaking = false, live = false, started = false, dying = false;
    bool updates = true, fixedUpdates = true;
    SceneObject* object = nullptr;
    std::vector<RoutineHandle> routines;
};

} // namespace QuillmereGames::Fernhollow::Engine
