/*
 * Finds scene objects by written path and binds events to component actions. `Resolve` walks a
 * path one name at a time through `Step`, which searches with `FindUnder`; `ResolveAction` splits
 * a binding into path, action and argument and resolves the path the same way. Failures are
 * reported at the node that holds the reference.
 */
#include "engine/scene/References.h"

#include "engine/scene/Component.h"
#include "engine/scene/Reader.h"
#include "engine/scene/Schema.h"

namespace QuillmereGames::Fernhollow::Engine {

namespace {

/// The shallowest object of that name under `top`.
SceneObject* FindUnder(const SceneObject& top, std::string_view name, const Node& reference) {
    for (std::vector<SceneObject*> level = top.Children(); !level.empty();) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> below;
        for (SceneObject* object : level) {
            // `exchange` returns the previous match, so the second one on a level fails. The level
            // is therefore finished before returning; a match further down is not ambiguous, just
            // hidden.
            if (object->Name() == name && std::exchange(found, object))
                reference.Fail("'" + std::string(name) + "' is ambiguous under '" + top.Path() + "'");
            below.insert(below.end(), object->Children().begin(), object->Children().end());
        }
        if (found)
            return found;
        level = std::move(below);
    }
    return nullptr;
}

// With `widen`, the search moves outwards: below `from`, then `from` itself, then the same for
// each parent. Without it, only objects below `from` count. The parent of a root is null, which
// `Resolve` reports.
SceneObject* Step(SceneObject& from, std::string_view name, bool widen, const Node& reference) {
    if (name.empty() || name == ".")
        return &from;
    if (name == "..")
        return from.Parent();
    for (SceneObject* top = &from; top; top = widen ? top->Parent() : nullptr) {
        if (SceneObject* found = FindUnder(*top, name, reference))
            return found;
        if (widen && top->Name() == name)
            return top;
    }
    return nullptr;
}

SceneObject& Resolve(std::string_view path, SceneObject* context, const Node& reference) {
    SceneObject* object = context;
    // Only the first name widens. 'Panel/Door' looks for Panel outwards from the context but for
    // Door only below Panel, while './Door' stays below the context. An empty path runs once and
    // yields the context.
    for (size_t start = 0; object && start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        object = Step(*object, path.substr(start, end - start), start == 0, reference);
        start = end + 1;
    }
    if (!object)
        reference.Fail("there is no object '" + std::string(path) + "'");
    return *object;
}

BoundAction Bind(Component& target, const Schema::Action& action, std::any argument) {
    // An argument written in the content wins over the event's. `action` is captured by reference,
    // so its schema must outlive the listener.
    return {&target, [self = dynamic_cast<void*>(&target), &action, argument](const std::any& eventArgument) {
                action.call(self, argument.has_value() ? argument : eventArgument);
            }};
}

} // namespace

SceneObject& ResolveObject(const Node& reference, SceneObject* context) {
    return Resolve(reference.Text(), context, reference);
}

BoundAction ResolveAction(const Node& binding, SceneObject* context, const std::type_info* eventArgument) {
    std::string_view text = binding.Text();
    Node argument;
    // The argument is cut off first, so a point inside it is not taken for the one before the
    // action. 'Panel/Door.Open(2)' gives argument 2, path Panel/Door and action Open.
    if (const auto open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        argument = binding.WithText(std::string(text.substr(open + 1, text.size() - open - 2)));
        text = text.substr(0, open);
    }
    const auto dot = text.rfind('.');
    const std::string name(text.substr(dot + 1));
    SceneObject& object = Resolve(dot == std::string_view::npos ? "" : text.substr(0, dot), context, binding);

    // The first component that has the action takes it; later ones are not considered.
    for (const auto& component : object.Components()) {
        const ComponentType* type = ComponentType::Of(*component);
        if (!type || !type->schema().actions.contains(name))
            continue;
        const Schema::Action& action = type->schema().actions.at(name);
        if (!action.parameter && !argument.IsNull())
            binding.Fail("the action '" + name + "' takes no argument");
        // The event's type must match exactly: an `int` event does not feed a `float` parameter.
        if (action.parameter && argument.IsNull() && !(eventArgument && *eventArgument == *action.parameter))
            binding.Fail("the action '" + name + "' needs an argument");
        return Bind(*component, action, argument.IsNull() ? std::any() : action.readArgument(argument, context));
    }
    // Reached only if no component declares this action. A bound action needs a component as its
    // target, so the first one on the context stands in, while the checked `Ref` throws if the
    // object is gone by then.
    if (name == "SetActive" && !argument.IsNull() && context && !context->Components().empty())
        return {context->Components().front().get(),
                [target = Ref(object), active = Read<bool>(argument)](const std::any&) { target->SetActive(active); }};
    binding.Fail("'" + object.Name() + "' has no action '" + name + "'");
}

} // namespace QuillmereGames::Fernhollow::Engine
