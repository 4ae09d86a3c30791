#pragma once

#include "engine/render/Atlas.h"

#include <filesystem>
#include <memory>

namespace QuillmereGames::Fernhollow::Engine {

/// The game's typeface, Quicksand, in all its weights. All digits are equally wide, so that counters stand still. A
/// letter that the typeface lacks is shown as a question mark.
class Font {
public:
    /// Letters are rasterised at this many positions within a pixel.
    static constexpr int SUBPIXEL_STEPS = 4;

    /// Missing font files are an `Error` that says what to install.
    explicit Font(const std::filesystem::path& folder = "/usr/share/fonts/truetype/quicksand");
    ~Font();

    static Font& Current();

    /// How far the letter moves the pen, for a size of 1.
    float Advance(char32_t code, int weight);

    /// The letter in white, grown by `outline` on every side, and placed relative to the pen. Lengths are in pixels.
    const Atlas::Entry& Glyph(char32_t code, int weight, float size, float outline, int subpixelStep);

private:
    struct Library;
    struct Face;

    Face& FaceFor(int weight);
    Atlas::Raster Rasterise(char32_t code, int weight, float size, float outline, float shift);

    std::unique_ptr<Library> library;
    std::vector<Face> faces;
};

} // namespace QuillmereGames::Fernhollow::Engine
