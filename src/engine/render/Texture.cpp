/*
 * Keeps a picture in main memory and brings an OpenGL texture up to date with it when the texture
 * is bound. The two sides meet in a range of stale rows, counted from the top with its end
 * excluded: pasting widens it, and binding uploads it and empties it. A pending painter runs at
 * the first call that needs the bitmap, even a const one.
 */
#include "engine/render/Texture.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/SavedGlState.h"
#include "engine/scene/Content.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 is 25727 / 255, which gives 100.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

} // namespace

Texture::Texture(Bitmap bitmap, TextureOptions options)
    : width(bitmap.Width()), height(bitmap.Height()), options(options), bitmap(std::move(bitmap)) {}

Texture::Texture(int width, int height, Painter paint, TextureOptions options)
    : width(width), height(height), options(options), paint(std::move(paint)) {}

Texture::Texture(int width, int height) : width(width), height(height) {}

std::shared_ptr<Texture> Texture::Load(const Node& file) {
    return std::make_shared<Texture>(Bitmap::Decode(Content::Current().ReadBytes(file.Text(), file)),
                                     TextureOptions{.repeat = true, .mipmaps = true});
}

const Bitmap& Texture::Pixels() const {
    if (paint) {
        // A painter that fails leaves a clear picture behind, not an error in every frame.
        bitmap = Bitmap(width, height);
        // The painter is moved out before it runs, so it cannot run a second time, even when it
        // fails.
        Guarded([&] { bitmap.Paste(std::exchange(paint, nullptr)(), 0, 0); });
    }
    return bitmap;
}

void Texture::Paste(const Bitmap& part, int x, int y) {
    if (Pixels().Empty())
        throw InvalidOperationError("This texture has no pixels to paste into.");
    bitmap.Paste(part, x, y);
    const int begin = std::clamp(y, 0, height);
    // An empty range is replaced, not widened: a paste into rows 40 to 50 of a clean texture must
    // not drag in the rows from 0.
    staleBegin = staleBegin < staleEnd ? std::min(staleBegin, begin) : begin;
    staleEnd = std::max(staleEnd, std::clamp(y + part.Height(), 0, height));
}

void Texture::Bind(int unit) const {
    if (paint) {
        Graphics::Current().Activate();
        const SavedGlState interrupted;
        Pixels();
    }
    const bool isNew = !object;
    if (isNew)
        object = GlObject(GlKind::Texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, object.Name());
    // This sets up whichever texture is bound, so it has to follow the binding.
    if (isNew)
        Create();
    if (staleBegin < staleEnd)
        UploadStaleRows();
}

void Texture::Create() const {
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    staleBegin = 0;
    // A render target's texture has an empty bitmap, so nothing is uploaded over it.
    staleEnd = bitmap.Height();
}

void Texture::UploadStaleRows() const {
    Bitmap rows(width, staleEnd - staleBegin);
    rows.Paste(bitmap, 0, -staleBegin);
    rows.FlipVertically();
    std::ranges::transform(rows.Pixels(), rows.Pixels().begin(), Premultiplied);
    // OpenGL counts rows from the bottom: stale rows 10 to 20 of 64 go in from row 44.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height - staleEnd, width, rows.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.Pixels().data());
    if (options.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    staleBegin = staleEnd = 0;
}

} // namespace QuillmereGames::Fernhollow::Engine
