#pragma once

#include "engine/render/shapes/Solid.h"

namespace QuillmereGames::Fernhollow::Engine {

class ShapeLine;

/// The solid that a line of a model describes, standing on the origin. It takes the keys that belong to the shape.
Solid ReadShape(ShapeLine& line);

} // namespace QuillmereGames::Fernhollow::Engine
