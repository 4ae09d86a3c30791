#pragma once

#include "engine/base/Math.h"

#include <string>

namespace QuillmereGames::Fernhollow::Utils {

/// Colours as the markup of labels wants them.
class ColorUtils {
public:
    /// RRGGBB in capitals, without "#" and without alpha.
    static std::string ToHex(const Engine::Color& color);
};

} // namespace QuillmereGames::Fernhollow::Utils
