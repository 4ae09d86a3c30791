/*
 * Keeps the tree of objects consistent: parent and child links, the matching transform links, and
 * the activity flags derived from both. A change to the tree first updates the links, then tells
 * the components concerned, and a move or a switch ends in RefreshActivity. Destruction has two
 * stages: Destroy only queues the object with the current scene, and DestroyNow later runs the
 * hooks and deletes the subtree.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)), parent(parent), activeInHierarchy(!parent || parent->activeInHierarchy) {
    if (parent) {
        parent->children.push_back(this);
        transform.SetParent(&parent->transform, false);
    }
}

// Each child erases itself from `children` as it dies, which is what ends the loop; a range-based
// loop would be left with invalid iterators. Components go while the object is still linked to its
// parent.
SceneObject::~SceneObject() {
    while (!children.empty())
        delete children.back();
    components.clear();
    if (parent)
        std::erase(parent->children, this);
}

std::string SceneObject::Path() const {
    // The root's own name is left out: "Bar" under a top-level "Hud" gives "Hud/Bar".
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetParent(SceneObject& newParent, bool keepWorldPose) {
    // The walk starts at the new parent itself, so an object can go neither under itself nor under
    // a descendant. It runs before any link changes, so a refusal leaves the tree as it was.
    for (const SceneObject* ancestor = &newParent; ancestor; ancestor = ancestor->parent)
        if (ancestor == this)
            throw InvalidOperationError("Cannot put " + Path() + " under itself.");

    SceneObject& oldParent = *parent;
    std::erase(oldParent.children, this);
    parent = &newParent;
    newParent.children.push_back(this);
    transform.SetParent(&newParent.transform, keepWorldPose);

    for (const auto& component : components)
        component->OnParentChanged();
    oldParent.NotifyChildrenChanged();
    newParent.NotifyChildrenChanged();
    RefreshActivity();
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    // The constructor enters the child in `children`, which owns it, so the bare pointer is not
    // lost.
    auto* child = new SceneObject(std::move(childName), this);
    NotifyChildrenChanged();
    return *child;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts positions after the object has been taken out. With A, B, C, moving A to 2
    // gives B, C, A; 9 is clamped to the same place, and -1 puts it first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent->NotifyChildrenChanged();
}

// Follows the first child that bears the name and does not turn back: with two children named "A",
// "A/B" is looked up in the first alone.
SceneObject* SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (SceneObject* child : children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    return nullptr;
}

void SceneObject::Destroy() {
    Scene::Current().doomed.emplace_back(this);
}

// Scene::Clear reads the flag on the root's direct children only, so the object has to move to the
// top for it to count.
void SceneObject::KeepAcrossScenes() {
    keptAcrossScenes = true;
    if (parent != &Scene::Root())
        SetParent(Scene::Root());
}

// Runs depth first, an object's own components before its children, and stops as soon as `isLast`
// returns true. In an active-only search an inactive object cuts off everything under it.
bool SceneObject::Visit(Search search, const std::function<bool(Component*)>& isLast) const {
    return IsSearched(search) &&
           (std::ranges::any_of(components, [&](const auto& component) { return isLast(component.get()); }) ||
            std::ranges::any_of(children, [&](const SceneObject* child) { return child->Visit(search, isLast); }));
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw NullReferenceError(Path() + " has no " + TypeName(type) + ".");
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    return *components.emplace_back(std::move(component));
}

void SceneObject::ToggleActive() {
    activeSelf = !activeSelf;
    parent->NotifyChildrenChanged();
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The flags are settled for the whole subtree before any hook runs, since hooks search and switch objects.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected)
        component->RefreshState();
}

// Parents are settled before their children, which read the parent's flag. A child that is itself
// switched off is skipped, since it stays inactive whatever happens above it.
void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    activeInHierarchy = activeSelf && (!parent || parent->activeInHierarchy);
    for (const auto& component : components)
        affected.push_back(component.get());
    for (SceneObject* child : children)
        if (child->activeSelf)
            child->PropagateActivity(affected);
}

void SceneObject::NotifyChildrenChanged() const {
    for (const auto& component : components)
        component->OnChildrenChanged();
}

void SceneObject::DestroyNow() {
    // Tasks go first, so that their clean-up still finds everything in place.
    const auto all = GetAllInChildren<Component>(Search::IncludeInactive);
    for (Component* component : all)
        component->BeginDestruction();
    for (Component* component : all)
        component->RunDestructionHooks();

    // Marks the whole subtree as ended before the first destructor runs. It is a named
    // `std::function` because it calls itself.
    const std::function<void(SceneObject&)> end = [&](SceneObject& object) {
        object.EndLife();
        for (const auto& component : object.components)
            component->EndDestruction();
        for (SceneObject* child : object.children)
            end(*child);
    };
    end(*this);

    // `this` is gone after the delete, so the parent is fetched first. It is told last, when its
    // list no longer holds the object.
    const SceneObject* formerParent = parent;
    delete this;
    formerParent->NotifyChildrenChanged();
}

} // namespace QuillmereGames::Fernhollow::Engine
