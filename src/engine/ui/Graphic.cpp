/*
 * Registers the colour and the tap flag for derived graphics to inherit.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    FIELDS(_color, _takesTaps);
}

} // namespace QuillmereGames::Fernhollow::Engine
