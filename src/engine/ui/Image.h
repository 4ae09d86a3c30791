/*
 * Joins a graphic, which holds the colour and here takes taps by default, to a picture, which
 * paints itself in that colour.
 */
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"

namespace QuillmereGames::Fernhollow::Engine {

/// A picture on the canvas.
class Image : public Graphic, public Picture {
public:
    Image() : Graphic(true) {}

    static void Describe(Fields<Image>& fields);

    void Paint(DrawList& list, const Rect& box) const override { PaintPicture(list, box, GetColor()); }
};

} // namespace QuillmereGames::Fernhollow::Engine
