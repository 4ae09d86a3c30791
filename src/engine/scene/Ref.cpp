/*
 * Throws on behalf of `Ref`, so the template's header needs no error type itself.
 */
#include "engine/scene/Ref.h"

#include "engine/base/Errors.h"

namespace QuillmereGames::Fernhollow::Engine {

void detail::ThrowNullRef() {
    throw NullReferenceError("The scene reference is empty, or its object has been destroyed.");
}

} // namespace QuillmereGames::Fernhollow::Engine
