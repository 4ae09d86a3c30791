#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace QuillmereGames::Fernhollow::Engine {

class Texture;

/// Keeps the rasters of letters, icons and panels side by side in a few textures, so that the interface draws in
/// few batches. When it has grown too large it forgets everything, and what is still shown is rasterised again.
class Atlas {
public:
    /// Names a raster: a hash of what it shows, and whatever tells the variants of that apart.
    struct Key {
        std::size_t source = 0;
        std::array<int, 3> variant{};

        bool operator==(const Key&) const = default;
    };

    struct Raster {
        Bitmap bitmap;
        /// From the painter's reference point to the bottom left corner, in pixels.
        Vec2 offset{0};
    };

    struct Entry {
        std::shared_ptr<Texture> texture;
        Rect uv;
        Vec2 size{0}, offset{0};
    };

    static Atlas& Current();

    /// The entry is good until the next call. `rasterise` gives a `Raster`, and runs only if the key is new.
    template <class Rasterise>
    const Entry& Get(const Key& key, Rasterise&& rasterise) {
        const auto found = entries.find(key);
        return found != entries.end() ? found->second : Add(key, rasterise());
    }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of the page that holds rasters of about one height.
    struct Shelf {
        int top, height, usedWidth;
    };

    const Entry& Add(const Key& key, const Raster& raster);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<Key, Entry, Hash> entries;
    std::shared_ptr<Texture> page;
    std::vector<Shelf> shelves;
    std::size_t pixelsHeld = 0;
};

} // namespace QuillmereGames::Fernhollow::Engine
