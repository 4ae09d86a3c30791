#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GlObject.h"

#include <functional>
#include <memory>

namespace QuillmereGames::Fernhollow::Engine {

class Node;

struct TextureOptions {
    bool repeat = false;
    bool mipmaps = false;
};

/// A picture that shaders can sample, shared through `std::shared_ptr`. Nothing reaches OpenGL before the first
/// `Bind`. Shaders see it with (0, 0) at its bottom left and with its colours multiplied by their alpha.
class Texture {
public:
    using Painter = std::function<Bitmap()>;

    explicit Texture(Bitmap bitmap, TextureOptions options = {});

    /// A picture that is made only if it is ever needed. `paint` runs once, and may itself draw into a render target.
    Texture(int width, int height, Painter paint, TextureOptions options = {});

    /// Storage for a render target to draw into.
    Texture(int width, int height);

    /// In content: the path of a PNG or JPEG file, which repeats.
    static std::shared_ptr<Texture> Load(const Node& file);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }

    /// Empty for a render target's texture.
    const Bitmap& Pixels() const;

    /// Replaces the part of the picture whose top left corner is (x, y), as an atlas does when it gains an entry.
    void Paste(const Bitmap& part, int x, int y);

    /// Binds it to a texture unit, first painting or uploading whatever is outstanding.
    void Bind(int unit = 0) const;

    /// Valid once it has been bound.
    unsigned GlName() const { return object.Name(); }

private:
    void Create() const;
    void UploadStaleRows() const;

    int width;
    int height;
    TextureOptions options;
    mutable Painter paint;
    mutable Bitmap bitmap;
    mutable GlObject object;
    mutable int staleBegin = 0;
    mutable int staleEnd = 0;
};

} // namespace QuillmereGames::Fernhollow::Engine
