/*
 * Holds a drawing as text, with its proportions and a hash, and turns it into pixels at any width
 * asked for. The constructor reads just the viewBox; faults elsewhere in the drawing come to light
 * in `Rasterise`.
 */
#include "engine/render/Svg.h"

#include "engine/base/Errors.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace QuillmereGames::Fernhollow::Engine {

// The hash is taken from `text`, as `source` has been moved from by then; `text` must be declared
// before `hash`.
Svg::Svg(std::string source) : text(std::move(source)), hash(std::hash<std::string>()(text)) {
    constexpr std::string_view ATTRIBUTE = "viewBox=\"";
    if (const std::size_t start = text.find(ATTRIBUTE); start != std::string::npos) {
        std::istringstream numbers(text.substr(start + ATTRIBUTE.size()));
        Vec2 corner;
        // The numbers must be separated by spaces: "0 0 24 16" gives a size of 24 by 16.
        numbers >> corner.x >> corner.y >> size.x >> size.y;
    }
    // Later divisions by either side depend on this check.
    if (size.x <= 0 || size.y <= 0)
        throw FormatError("The drawing has no viewBox.");
}

Bitmap Svg::Rasterise(int width) const {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
    // A height of 0 lets SDL_image derive it from the width.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(stream.get(), width, 0),
                                                                           SDL_FreeSurface);
    // This format has its bytes in the order red, green, blue, alpha on every machine, as the copy
    // into `Pixel` requires.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32)
        throw FormatError(fmt::format("The drawing cannot be rasterised: {}", SDL_GetError()));

    // Rounding can leave the surface a pixel larger than was asked for.
    Bitmap bitmap(width, std::max(1, static_cast<int>(std::lround(width * size.y / size.x))));
    for (int y = 0; y < std::min(bitmap.Height(), surface->h); ++y) {
        // The pitch counts bytes and may include padding, hence the byte pointer and the copy row
        // by row.
        const auto* row = static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::copy_n(reinterpret_cast<const Pixel*>(row), std::min(width, surface->w), &bitmap.At(0, y));
    }
    return bitmap;
}

} // namespace QuillmereGames::Fernhollow::Engine
