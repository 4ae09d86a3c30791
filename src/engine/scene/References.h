#pragma once

#include "engine/scene/Node.h"

#include <any>
#include <functional>

namespace QuillmereGames::Fernhollow::Engine {

class Component;
class SceneObject;

/// The object that `reference` names, as seen from `context`: "." is that object, ".." its parent, and a name is the
/// nearest object of that name under it or, failing that, under each ancestor in turn. "A/B" is the B nearest under A.
SceneObject& ResolveObject(const Node& reference, SceneObject* context);

struct BoundAction {
    Component* target;
    std::function<void(const std::any& eventArgument)> call;
};

/// Resolves "Object.Action" or "Object.Action(argument)"; the object may be left out for `context` itself. An action
/// with a parameter and no authored argument takes the event's, whose type is `eventArgument`.
BoundAction ResolveAction(const Node& binding, SceneObject* context, const std::type_info* eventArgument = nullptr);

} // namespace QuillmereGames::Fernhollow::Engine
