/*
 * Formats the red, green and blue channels of a colour as hexadecimal text.
 */
#include "foundations/ColorUtils.h"

#include <fmt/core.h>

#include <cmath>

namespace QuillmereGames::Fernhollow::Utils {

std::string ColorUtils::ToHex(const Engine::Color& color) {
    // Clamping keeps each channel to two digits; 1.5 gives FF, as 1 does.
    const auto byte = [](float channel) { return std::lrint(Engine::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace QuillmereGames::Fernhollow::Utils
