#pragma once

#include "engine/scene/Node.h"

#include <any>
#include <functional>
#include <map>

namespace QuillmereGames::Fernhollow::Engine {

class Component;
class SceneObject;

/// The authored fields and bindable actions of one component or record type, with the type erased. `Fields<T>` fills
/// it in. Throughout, `self` is the most derived object and `context` the object that references are relative to.
struct Schema {
    using Setter = std::function<void(void* self, const Node& value, SceneObject* context)>;

    struct Action {
        const std::type_info* parameter; ///< Null for an action without one.
        std::function<std::any(const Node& value, SceneObject* context)> readArgument;
        std::function<void(void* self, const std::any& argument)> call;
    };

    std::string name;
    std::map<std::string, Setter, std::less<>> fields;
    std::map<std::string, Action, std::less<>> actions;

    /// Fails on a key that is not a field.
    void Check(const Node& values) const;
    void Apply(void* self, const Node& values, SceneObject* context) const;
};

/// A kind of component that content can name. `COMPONENT` registers one before `main` runs.
struct ComponentType {
    const Schema& (*schema)();
    std::unique_ptr<Component> (*create)();

    static bool Register(const std::type_info& type, ComponentType entry);
    static const std::map<std::string, ComponentType, std::less<>>& All();
    static const ComponentType* Of(const Component& component);
};

} // namespace QuillmereGames::Fernhollow::Engine
