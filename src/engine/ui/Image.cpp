/*
 * Registers the image as a component that has the fields of both its bases.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(Image);

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Inherit<Picture>();
}

} // namespace QuillmereGames::Fernhollow::Engine
