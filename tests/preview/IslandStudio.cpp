/*
 * Sets up an island and a camera in the scene and takes pictures of them. The constructor creates
 * both from prefabs and gathers the island's items in order of id. Progress and camera position
 * are then changed on those live objects, so a photograph shows the state that earlier calls left.
 * The icon sheet needs no camera, as it is put together from the items' textures.
 */
#include "preview/IslandStudio.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "world/building/BuildAnimation.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace QuillmereGames::Fernhollow::Preview {

using namespace Engine;
using Building::BuildAnimation;

namespace {

/// In diagonals of the item's bounds.
constexpr float FOCUS_DISTANCE = 2.7f;
// Shares of the window's height.
constexpr float HUD_BOTTOM = 0.115f;
constexpr float SHEET_TOP = 0.55f;

constexpr int ICONS_PER_ROW = 6;
constexpr int ICON_PITCH = 200;
constexpr Pixel PAPER{250, 244, 228, 255};

// Takes the lower pixel as opaque and gives an opaque one. With alpha 110, a red of 20 over 200
// gives (20 * 110 + 200 * 145) / 255 = 122.
Pixel Over(Pixel top, Pixel below) {
    const auto mix = [&](int a, int b) { return static_cast<std::uint8_t>((a * top.a + b * (255 - top.a)) / 255); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

void DarkenCoveredParts(Bitmap& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        const float share = static_cast<float>(y) / static_cast<float>(picture.Height());
        for (int x = 0; x < picture.Width() && (share < HUD_BOTTOM || share > SHEET_TOP); ++x)
            picture.At(x, y) = Over({20, 30, 40, 110}, picture.At(x, y));
    }
}

} // namespace

// Members are initialized in the order of their declaration, so the header must declare island
// before items, which is filled from it.
IslandStudio::IslandStudio(const std::string& islandFile)
    : camera(Prefab::FromFile("prefabs/world/Camera.yaml")->Instantiate(Scene::Root())),
      island(Prefab::FromFile(islandFile)->Instantiate(Scene::Root())),
      items(island.GetAllInChildren<BuildAnimation>()) {
    std::ranges::stable_sort(items, {}, &BuildAnimation::Id);
}

BuildAnimation& IslandStudio::Item(int id) const {
    const auto found = std::ranges::find(items, id, &BuildAnimation::Id);
    if (found == items.end())
        throw std::runtime_error("The island has no item " + std::to_string(id) + ".");
    return **found;
}

void IslandStudio::SetProgress(float progress) const {
    for (BuildAnimation* item : items)
        item->SetProgress(progress);
}

void IslandStudio::FocusOn(const BuildAnimation& item) const {
    Bounds bounds;
    // Inactive parts count too, so the item is framed whole while some of them are hidden.
    for (const MeshRenderer* renderer : item.Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        bounds.Encapsulate(renderer->WorldBounds());
    Transform& eye = camera.Transform();
    // The camera keeps its direction and only moves: for a diagonal of 2 it stands 5.4 back from
    // the centre.
    eye.SetPosition(bounds.Center() - eye.Forward() * glm::length(bounds.Size()) * FOCUS_DISTANCE);
}

Bitmap IslandStudio::Photograph(int width, int height, bool guides) const {
    RenderTarget target(width, height, Multisampling::FourTimes);
    const RenderTarget::Scope scope(target);
    SceneRenderer::DrawMainCamera();
    Bitmap picture = target.Read();
    if (guides)
        DarkenCoveredParts(picture);
    return picture;
}

Bitmap IslandStudio::IconSheet() const {
    const int count = static_cast<int>(items.size());
    // Rounds up to whole rows: 6 items need one, 7 need two, and an island without items still
    // gets one.
    Bitmap sheet(ICONS_PER_ROW * ICON_PITCH, (std::max(count - 1, 0) / ICONS_PER_ROW + 1) * ICON_PITCH);
    // An item without a texture keeps its place, so the others don't shift. Index 7 goes to (200,
    // 200).
    for (int i = 0; i < count; ++i)
        if (const auto picture = items[i]->Icon()->GetTexture())
            sheet.Paste(picture->Pixels(), i % ICONS_PER_ROW * ICON_PITCH, i / ICONS_PER_ROW * ICON_PITCH);
    for (Pixel& pixel : sheet.Pixels())
        pixel = Over(pixel, PAPER);
    return sheet;
}

} // namespace QuillmereGames::Fernhollow::Preview
