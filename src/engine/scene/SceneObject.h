#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace QuillmereGames::Fernhollow::Engine {

class Component;

/// Whether a search looks at objects that are inactive or under an inactive one.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene's tree, with a transform and any number of components. Pointers to objects and
/// components are good until the end of the frame; hold a `Ref` for longer.
class SceneObject : public Mortal {
public:
    SceneObject(std::string name, SceneObject* parent);
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// The names from the top of the scene down to this object, joined with "/".
    std::string Path() const;

    Engine::Transform& Transform() { return transform; }
    const Engine::Transform& Transform() const { return transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active) {
        if (active != activeSelf)
            ToggleActive();
    }

    /// Objects at the top of the scene have the scene's root as their parent; only that has none.
    SceneObject* Parent() const { return parent; }
    void SetParent(SceneObject& newParent, bool keepWorldPose = true);
    const std::vector<SceneObject*>& Children() const { return children; }
    SceneObject& CreateChild(std::string childName);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The descendant at a "/"-separated path of names, active or not.
    SceneObject* Find(std::string_view path) const;

    /// Destroys the object, with everything under it, at the end of the frame.
    void Destroy();

    /// Moves the object to the top of the scene and lets it survive scene loads.
    void KeepAcrossScenes();

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Adds a component and, if the object is active, runs its creation hooks.
    template <class T>
    T& Add() {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
        RefreshActivity();
        return component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// As `Get`, but a missing component is a `NullReferenceError`.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>())
            return *found;
        ThrowMissing(typeid(T));
    }

    /// Parent and child searches include the object itself; children are searched depth first, in order.
    template <class T>
    T* GetInParent(Search search = Search::ActiveOnly) const {
        for (const SceneObject* object = this; object; object = object->parent)
            if (T* found = object->IsSearched(search) ? object->Get<T>() : nullptr)
                return found;
        return nullptr;
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* found = nullptr;
        Visit(search, [&](Component* component) { return (found = dynamic_cast<T*>(component)) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        Visit(search, [&](Component* component) {
            if (T* found = dynamic_cast<T*>(component))
                all.push_back(found);
            return false;
        });
        return all;
    }

private:
    friend class Prefab;
    friend class Scene;

    bool IsSearched(Search search) const { return activeInHierarchy || search == Search::IncludeInactive; }
    bool Visit(Search search, const std::function<bool(Component*)>& isLast) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Component& Attach(std::unique_ptr<Component> component);
    void ToggleActive();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged() const;
    void DestroyNow();

    std::string name;
    Engine::Transform transform;
    SceneObject* parent;
    std::vector<SceneObject*> children; ///< Owned.
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy;
    bool keptAcrossScenes = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
