#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

/// Eight bits a channel, with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, top row first. It needs no graphics context, and any thread may work on one.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 16384;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads the bytes of a PNG or JPEG file; anything else is a `FormatError`.
    static Bitmap Decode(std::string_view bytes);
    static Bitmap Load(const std::filesystem::path& file);

    std::string EncodePng() const;
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// Replaces the pixels under `source`, whose top left corner goes to (x, y). What falls outside is left out.
    void Paste(const Bitmap& source, int x, int y);
    void FlipVertically();

    bool operator==(const Bitmap&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace QuillmereGames::Fernhollow::Engine
