/*
 * Carries components through their lives, frame by frame. They wait in `starting` until RunStarts
 * moves them to both update lists, and each update pass calls it first, so that Start comes before
 * the first update. The lists hold `Ref`s, tested before use because an entry can outlive its
 * target. Destroyed objects gather in `doomed` until DestroyDoomed deletes them.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/scene/Prefab.h"

namespace QuillmereGames::Fernhollow::Engine {

void Scene::Load(const std::string& file) {
    const auto scene = Prefab::FromFile(file);
    Clear(false);
    scene->InstantiateChildren(root);
}

void Scene::RunStarts() {
    while (!starting.empty()) {
        for (const auto& component : std::exchange(starting, {})) {
            // `started` is set before Start runs, so a component that is queued twice, or whose
            // Start throws, is not started again. One that is not live leaves the queue unmarked.
            if (!component || !component->live || std::exchange(component->started, true))
                continue;
            updating.push_back(component);
            fixedUpdating.push_back(component);
            Guarded([&] { component->Start(); });
        }
    }
}

void Scene::RunFixedUpdates() {
    RunStarts();
    for (const auto& entry : fixedUpdating)
        if (Component* component = entry.Get(); component && component->live)
            Guarded([&] { component->FixedUpdate(); });
    std::erase_if(fixedUpdating, [](const auto& entry) { return !entry || !entry->fixedUpdates; });
}

void Scene::RunUpdates(float seconds) {
    RunStarts();
    for (const auto& entry : updating)
        if (Component* component = entry.Get(); component && component->live)
            Guarded([&] { component->Update(seconds); });
    std::erase_if(updating, [](const auto& entry) { return !entry || !entry->updates; });
}

void Scene::DestroyDoomed() {
    // Destruction hooks may doom further objects, so the list is taken whole and the loop repeats
    // until nothing is added. An object queued twice, or deleted along with its parent, is an
    // empty `Ref` by its turn.
    while (!doomed.empty())
        for (const auto& object : std::exchange(doomed, {}))
            if (object)
                object->DestroyNow();
}

void Scene::Clear(bool evenKept) {
    for (SceneObject* object : root.Children())
        if (evenKept || !object->keptAcrossScenes)
            object->Destroy();
    DestroyDoomed();
}

void Scene::NotifyFocus(bool focused) {
    Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::NotifyPause(bool paused) {
    Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::Broadcast(const std::function<void(Component&)>& hook) {
    // This list is a snapshot, so `live` is tested again for each component in case an earlier
    // hook has changed it.
    for (Component* component : FindAll<Component>())
        if (component->live)
            Guarded([&] { hook(*component); });
}

} // namespace QuillmereGames::Fernhollow::Engine
