/*
 * Measures letters and rasterises them with FreeType. Advance() gives widths for a size of 1, from
 * a table for ASCII and from the face otherwise. Glyph() rounds its lengths to quarter pixels,
 * makes an atlas key of them and hands the atlas a callback that runs Rasterise(). Measuring and
 * drawing share FaceFor() and Thickening(), so the pen moves in step with the strokes. Rasterise()
 * changes the size and the glyph slot of the shared face, and the one stroker.
 */
#include "engine/ui/text/Font.h"

#include "engine/base/Errors.h"
#include "engine/base/Services.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// Must stay sorted by weight, because FaceFor() takes the first face that is heavy enough.
constexpr std::pair<int, const char*> FILES[] = {
    {400, "Quicksand-Regular.ttf"}, {500, "Quicksand-Medium.ttf"}, {700, "Quicksand-Bold.ttf"}};

constexpr float SIZE_STEPS_PER_PIXEL = 4;
constexpr float LARGEST_RASTER = 1024;

/// How much wider than in the bold face the strokes are, for a size of 1.
float Thickening(int weight) {
    // A weight of 900 gives 0.04, which is 2 pixels at a size of 50.
    return static_cast<float>(std::max(weight - 700, 0)) * 0.0002f;
}

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

Atlas::Raster ToRaster(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    // The clear rim lets the edge fade out when the letter is turned or scaled.
    Bitmap bitmap(static_cast<int>(coverage.width) + 2, static_cast<int>(coverage.rows) + 2);
    for (int y = 0; y < static_cast<int>(coverage.rows); ++y)
        for (int x = 0; x < static_cast<int>(coverage.width); ++x)
            bitmap.At(x + 1, y + 1) = {255, 255, 255, coverage.buffer[y * coverage.pitch + x]};
    // FreeType measures up to the top row, while the offset leads to the bottom-left corner, rim
    // included. With left 2, top 10 and 12 rows, the bitmap is 14 high and the offset is (1, -3).
    const Vec2 offset(glyph.left - 1, glyph.top + 1 - bitmap.Height());
    return {std::move(bitmap), offset};
}

} // namespace

struct Font::Library {
    Library() {
        if (FT_Init_FreeType(&handle) != 0 || FT_Stroker_New(handle, &stroker) != 0)
            throw Error("The text renderer cannot start.");
    }

    // This closes the faces too.
    ~Library() {
        // The stroker belongs to the library, so it has to go first.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(handle);
    }

    FT_Library handle = nullptr;
    FT_Stroker stroker = nullptr;
};

struct Font::Face {
    FT_UInt IndexOf(char32_t code) const {
        const FT_UInt index = FT_Get_Char_Index(handle, code);
        return index != 0 ? index : FT_Get_Char_Index(handle, '?');
    }

    float NaturalAdvance(char32_t code) const {
        FT_Fixed units = 0;
        // Unscaled advances come in font units: 600 in a face with 1000 units per em is 0.6.
        FT_Get_Advance(handle, IndexOf(code), FT_LOAD_NO_SCALE, &units);
        return static_cast<float>(units) / static_cast<float>(handle->units_per_EM);
    }

    int weight = 0;
    FT_Face handle = nullptr;
    std::array<float, 128> asciiAdvances{};
};

Font::Font(const std::filesystem::path& folder) : library(std::make_unique<Library>()) {
    for (const auto& [weight, file] : FILES) {
        Face& face = faces.emplace_back(Face{weight});
        if (FT_New_Face(library->handle, (folder / file).c_str(), 0, &face.handle) != 0)
            throw Error(
                fmt::format("Cannot read the font {}. Install the package fonts-quicksand.", (folder / file).string()));
        for (char32_t code = 0; code < face.asciiAdvances.size(); ++code)
            face.asciiAdvances[code] = face.NaturalAdvance(IsDigit(code) ? U'0' : code);
    }
}

Font::~Font() = default;

Font& Font::Current() {
    return GameLocal<Font>();
}

float Font::Advance(char32_t code, int weight) {
    const Face& face = FaceFor(weight);
    const bool isAscii = code < face.asciiAdvances.size();
    return (isAscii ? face.asciiAdvances[code] : face.NaturalAdvance(code)) + Thickening(weight) / 2;
}

const Atlas::Entry& Font::Glyph(char32_t code, int weight, float size, float outline, int subpixelStep) {
    // The size is rounded before the key is made, and the raster uses the rounded size, so that
    // both agree: 18.1 becomes 72 steps, which is 18 pixels.
    const float sizeSteps = std::round(std::clamp(size, 1.0f, LARGEST_RASTER) * SIZE_STEPS_PER_PIXEL);
    const float outlineSteps = std::round(outline * SIZE_STEPS_PER_PIXEL);
    // The step must lie from 0 to 3, or the key would run into the next letter's: 'A' with step 2
    // is 65 * 4 + 2 = 262, and 'B' begins at 264.
    const Atlas::Key key{code * SUBPIXEL_STEPS + subpixelStep,
                         {weight, static_cast<int>(sizeSteps), static_cast<int>(outlineSteps)}};
    return Atlas::Current().Get(key, [&] {
        return Rasterise(code, weight, sizeSteps / SIZE_STEPS_PER_PIXEL, outlineSteps / SIZE_STEPS_PER_PIXEL,
                         static_cast<float>(subpixelStep) / SUBPIXEL_STEPS);
    });
}

// Picks the lightest face that is at least this heavy: 300 takes 400 and 600 takes 700. Above 700
// the bold face stays, and Thickening() adds the rest.
Font::Face& Font::FaceFor(int weight) {
    const auto found = std::ranges::find_if(faces, [&](const Face& face) { return face.weight >= weight; });
    return found != faces.end() ? *found : faces.back();
}

Atlas::Raster Font::Rasterise(char32_t code, int weight, float size, float outline, float shift) {
    const Face& face = FaceFor(weight);
    // At 72 dots per inch a point is a pixel, so the size can be passed in pixels.
    FT_Set_Char_Size(face.handle, 0, ToFixed(size), 72, 72);
    if (FT_Load_Glyph(face.handle, face.IndexOf(code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    FT_Outline& shape = face.handle->glyph->outline;
    const float thickening = Thickening(weight) * size;
    // Half the room that the advance has beyond the letter's own width. A digit of 0.3 in a zero's
    // width of 0.6 moves right by 6 pixels at a size of 40.
    const float centering = (Advance(code, weight) - face.NaturalAdvance(code)) * size / 2;
    FT_Outline_Embolden(&shape, ToFixed(thickening));
    // Emboldening grows the shape to the right and upwards, so half of the growth is taken back on
    // both axes.
    FT_Outline_Translate(&shape, ToFixed(shift + centering - thickening / 2), ToFixed(-thickening / 2));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face.handle->glyph, &glyph) != 0)
        return {};
    if (outline > 0) {
        FT_Stroker_Set(library->stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border replaces the glyph, which gives a filled, grown letter rather than a
        // hollow ring.
        FT_Glyph_StrokeBorder(&glyph, library->stroker, false, true);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership is taken only here because the calls above can replace the glyph and free the old
    // one. If rendering fails, the glyph still left is released.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(glyph, FT_Done_Glyph);
    return rendered ? ToRaster(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Atlas::Raster();
}

} // namespace QuillmereGames::Fernhollow::Engine
