/*
 * Registers the mask as a component, with its shape as the one described field.
 */
#include "engine/ui/Mask.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(Mask);

void Mask::Describe(Fields<Mask>& fields) {
    FIELDS(_shape);
}

} // namespace QuillmereGames::Fernhollow::Engine
