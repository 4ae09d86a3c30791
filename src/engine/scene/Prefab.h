#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace QuillmereGames::Fernhollow::Engine {

/// An authored tree of objects, ready to be instantiated any number of times. Loading one expands the prefabs within
/// it and checks every component and field name; it touches no scene, so a worker may do it.
class Prefab {
public:
    /// From the path of a content file, or from an object written in place.
    static std::shared_ptr<Prefab> Load(const Node& source);
    static std::shared_ptr<Prefab> FromFile(const std::string& file);

    /// Creates the objects as the last child of `parent` and runs their creation hooks. A reference or value that
    /// cannot be read is a `ContentError`, and then nothing is created.
    SceneObject& Instantiate(SceneObject& parent) const;

    template <class T>
    T& Instantiate(SceneObject& parent) const {
        return Instantiate(parent).Require<T>();
    }

    /// The same for the children of the prefab's root, without the root.
    void InstantiateChildren(SceneObject& parent) const;

private:
    struct Blueprint;
    struct Creation;

    static std::vector<SceneObject*> Create(std::span<const Blueprint> blueprints, SceneObject& parent);

    std::shared_ptr<const Blueprint> root;
};

} // namespace QuillmereGames::Fernhollow::Engine
