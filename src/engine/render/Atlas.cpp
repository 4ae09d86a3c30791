/*
 * Packs rasters into shared page textures, row by row, and remembers where each one went. A key
 * that is not yet known leads to `Add`, which asks `ShelfFor` for room, pastes the raster and
 * stores its place. Only the newest page takes rasters; older ones live on through the entries
 * that share them.
 */
#include "engine/render/Atlas.h"

#include "engine/base/Services.h"
#include "engine/render/Texture.h"

namespace QuillmereGames::Fernhollow::Engine {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int LARGEST_SHARED_SIDE = 400;
constexpr int SHELF_STEP = 8;
constexpr std::size_t MOST_PIXELS = 16'000'000;

// Clear pixels around each raster keep its neighbours from bleeding in.
constexpr int GUTTER = 1;

} // namespace

Atlas& Atlas::Current() {
    return GameLocal<Atlas>();
}

std::size_t Atlas::Hash::operator()(const Key& key) const {
    std::size_t hash = key.source;
    for (const int part : key.variant)
        hash = hash * 1000003 + part;
    return hash;
}

const Atlas::Entry& Atlas::Add(const Key& key, const Raster& raster) {
    // The check comes before the new raster is counted, so the total can pass the limit by one
    // raster. Starting afresh also destroys the entries that earlier calls returned.
    if (pixelsHeld > MOST_PIXELS)
        *this = {};
    const Bitmap& bitmap = raster.bitmap;
    const Vec2 size(bitmap.Width(), bitmap.Height());
    pixelsHeld += bitmap.Pixels().size();
    if (std::max(bitmap.Width(), bitmap.Height()) > LARGEST_SHARED_SIDE)
        return entries[key] = {std::make_shared<Texture>(bitmap), {{0, 0}, {1, 1}}, size, raster.offset};

    Shelf& shelf = ShelfFor(bitmap.Width() + 2 * GUTTER, bitmap.Height() + 2 * GUTTER);
    const int left = shelf.usedWidth + GUTTER, top = shelf.top + GUTTER;
    shelf.usedWidth += bitmap.Width() + 2 * GUTTER;
    page->Paste(bitmap, left, top);
    // Bitmap rows count down from the top, but `corner` is measured up from the page's bottom. A
    // 30 x 19 raster first on a page has left 1 and top 1, so its corner is (1, 1004).
    const Vec2 corner(left, PAGE_SIDE - top - bitmap.Height());
    return entries[key] = {page, {corner / page->Size(), (corner + size) / page->Size()}, size, raster.offset};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // Rounding up lets nearly equal heights share a shelf: 21 becomes 24.
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.usedWidth + width <= PAGE_SIDE)
            return shelf;

    int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (!page || top + height > PAGE_SIDE) {
        page = std::make_shared<Texture>(Bitmap(PAGE_SIDE, PAGE_SIDE));
        shelves.clear();
        top = 0;
    }
    return shelves.emplace_back(Shelf{top, height, 0});
}

} // namespace QuillmereGames::Fernhollow::Engine
