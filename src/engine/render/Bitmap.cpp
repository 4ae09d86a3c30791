/*
 * Turns PNG and JPEG bytes into rows of `Pixel` and back, with SDL surfaces as the step between.
 * `Load` and `SavePng` add only the file access around `Decode` and `EncodePng`. Failures are
 * thrown as exceptions, and the surfaces and streams free themselves on the way out.
 */
#include "engine/render/Bitmap.h"

#include "engine/base/Errors.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The format is told from the content, not from a file name. The loaders leave the stream open, so
// `stream` closes it. The result is null if the data has the right signature but cannot be
// decoded, which the caller has to check.
Surface DecodeSurface(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (stream && IMG_isPNG(stream.get()))
        return {IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface};
    if (stream && IMG_isJPG(stream.get()))
        return {IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
    throw FormatError("The image is neither a PNG nor a JPEG file.");
}

// Stands in for a file's write function. SDL expects the number of objects written, not of bytes,
// and fewer than `count` would mean failure.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

// Zero is allowed for either side and gives a picture without pixels that still remembers both
// sides.
Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height) {
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw ArgumentError(fmt::format("A picture cannot be {} x {} pixels.", width, height));
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const Surface decoded = DecodeSurface(bytes);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        throw FormatError(fmt::format("The image cannot be decoded: {}", SDL_GetError()));

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // A surface may pad its rows, so each row is found by `pitch` rather than by the width.
        // RGBA32 has its bytes in the order of `Pixel` on any platform.
        const auto* row = static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy_n(reinterpret_cast<const Pixel*>(row), bitmap.width, &bitmap.At(0, y));
    }
    return bitmap;
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const std::ifstream input(file, std::ios::binary);
    if (!input)
        throw Error(fmt::format("Cannot read {}.", file.string()));
    std::ostringstream bytes;
    bytes << input.rdbuf();
    return Decode(bytes.str());
}

std::string Bitmap::EncodePng() const {
    // The surface borrows the pixels instead of copying them, so it must not outlive this bitmap.
    // Saving only reads them, which is why the `const_cast` does no harm.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * static_cast<int>(sizeof(Pixel)),
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The last argument, 0, tells SDL_image not to close the stream, which lies on the stack and
    // has no close function.
    if (Empty() || !surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        throw Error(fmt::format("A picture of {} x {} pixels cannot be encoded. {}", width, height, SDL_GetError()));
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // Encoding comes before the file is opened, so a picture that cannot be encoded leaves an
    // existing file as it was.
    const std::string bytes = EncodePng();
    std::ofstream output(file, std::ios::binary);
    output << bytes;
    // Closing flushes what is still buffered, so the check below also notices a write that fails
    // this late.
    output.close();
    if (!output)
        throw Error(fmt::format("Cannot write {}.", file.string()));
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // The limits are in source coordinates. With x = -3, a source 10 wide and a target 5 wide,
    // columns 3 to 7 land on 0 to 4.
    for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row)
        for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column)
            At(x + column, y + row) = source.At(column, row);
}

void Bitmap::FlipVertically() {
    // The middle row of an odd height stays where it is. Without the test of the width, `At` would
    // index an empty vector.
    for (int y = 0; width > 0 && y < height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

} // namespace QuillmereGames::Fernhollow::Engine
