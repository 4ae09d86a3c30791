/*
 * Creates a prefab copy at the scene root, places it there and only then hands it to the emitter.
 */
#include "world/scene/SimpleEmitObject.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(SimpleEmitObject);

void SimpleEmitObject::Describe(Engine::Fields<SimpleEmitObject>& fields) {
    FIELDS(_instancePrefab);
    // The name is overloaded, so the cast picks the version without arguments.
    fields.Action("EmitInstance", static_cast<void (SimpleEmitObject::*)()>(&SimpleEmitObject::EmitInstance));
}

void SimpleEmitObject::EmitInstance(Engine::Vec3 position, bool worldPosition) {
    if (!_instancePrefab)
        throw Engine::NullReferenceError("'" + Object().Path() + "' has no prefab to emit.");
    Engine::SceneObject& instance = _instancePrefab->Instantiate(Engine::Scene::Root());
    instance.Transform().SetLocalPosition(position);
    instance.Transform().SetLocalEuler(Engine::Vec3(0));
    // The flag decides whether the copy keeps its world place under the new parent or has the same
    // numbers read relative to it.
    instance.SetParent(Object(), worldPosition);
}

} // namespace QuillmereGames::Fernhollow
