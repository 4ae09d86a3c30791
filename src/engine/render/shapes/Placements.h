#pragma once

#include <glm/mat4x4.hpp>

#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

class ShapeLine;

/// Where each copy of a line's shape goes within its group. It takes the keys that move and repeat a shape.
std::vector<glm::mat4> ReadPlacements(ShapeLine& line);

} // namespace QuillmereGames::Fernhollow::Engine
