#pragma once

#include "engine/scene/Event.h"

namespace QuillmereGames::Fernhollow {

/// A bindable event with one to three arguments, as a field of a component.
template <class First, class... Rest>
using GenericSceneEvent = Engine::Event<First, Rest...>;

} // namespace QuillmereGames::Fernhollow
