/*
 * Reduces meshes to height maps on a horizontal grid and compares those to find items that stand
 * badly. SurveyIsland measures the ground and the scenery first, then takes the items in turn:
 * Footing holds an item against the ground and the sea, and Clash against the scenery and the
 * items before it. A cell keeps one span of heights, so a hollow between its lowest and highest
 * point counts as filled.
 */
#include "preview/IslandSurvey.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "world/building/BuildAnimation.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include <map>
#include <optional>

namespace QuillmereGames::Fernhollow::Preview {

using namespace Engine;

namespace {

constexpr float CELL = 0.2f;
/// Gaps and overlaps below this are not seen.
constexpr float TOLERANCE = 0.12f;
constexpr float MOST_OVERHANG = 0.25f;
constexpr float MOST_BURIED = 0.5f;

using Cell = std::pair<int, int>;

struct Span {
    float bottom, top;
};

/// For each cell of the map that a model covers, the heights between which it does.
using Relief = std::map<Cell, Span>;

struct Item {
    std::string title;
    Relief relief;
};

// Samples the triangle at points closer together than a cell, so that no cell inside it is
// skipped. An edge of length 1 gives ceil(1 / 0.2 * 1.5) + 1 = 9 steps of about 0.11. The added 1
// keeps the divisors above zero when an edge has no length.
void AddTriangle(Relief& relief, const std::array<Vec3, 3>& corners) {
    const Vec3 across = corners[1] - corners[0], along = corners[2] - corners[0];
    const auto stepsOver = [](Vec3 edge) { return std::ceil(glm::length(edge) / CELL * 1.5f) + 1; };
    const float columns = stepsOver(across), rows = stepsOver(along);
    for (int i = 0; i <= static_cast<int>(columns); ++i) {
        const float u = static_cast<float>(i) / columns;
        for (int j = 0; j <= static_cast<int>(rows); ++j) {
            // The factor 1 - u shortens the rows towards the second corner, which keeps the points
            // inside the triangle instead of filling a parallelogram.
            const Vec3 point = corners[0] + across * u + along * ((1 - u) * static_cast<float>(j) / rows);
            // Rounding to the nearest puts the centre of a cell at its index times CELL, which is
            // how Clash turns it back into a place.
            const Cell cell(std::lround(point.x / CELL), std::lround(point.z / CELL));
            Span& span = relief.try_emplace(cell, Span{point.y, point.y}).first->second;
            span = {std::min(span.bottom, point.y), std::max(span.top, point.y)};
        }
    }
}

Relief ReliefOf(const SceneObject& object) {
    Relief relief;
    // Inactive parts are measured too, so the relief does not depend on which of them are switched
    // on.
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        if (renderer->Model())
            for (const auto& triangle : renderer->Model()->Triangles(renderer->Transform().WorldMatrix()))
                AddTriangle(relief, triangle);
    return relief;
}

const SceneObject& PartOf(const SceneObject& island, std::string_view name) {
    if (const SceneObject* part = island.Find(name))
        return *part;
    throw std::runtime_error(fmt::format("{} has no {}.", island.Name(), name));
}

/// A place where the two run into each other.
std::optional<std::string> Clash(const Relief& one, const Relief& other) {
    // Spans of 0 to 1 and 0.9 to 2 share 0.1 and pass; from 0.8 they share 0.2 and clash. The
    // first such cell ends the search.
    for (const auto& [cell, span] : one) {
        const auto found = other.find(cell);
        if (found != other.end() && span.bottom + TOLERANCE < found->second.top &&
            found->second.bottom + TOLERANCE < span.top)
            return fmt::format("x {:.1f}, z {:.1f}", cell.first * CELL, cell.second * CELL);
    }
    return std::nullopt;
}

/// What is wrong with the way a model stands, if anything.
std::optional<std::string> Footing(const Relief& model, const Relief& ground, float seaLevel) {
    if (model.empty())
        return "has no model";
    float lowest = model.begin()->second.bottom;
    for (const auto& [cell, span] : model)
        lowest = std::min(lowest, span.bottom);

    float base = 0, unsupported = 0, buried = 0;
    for (const auto& [cell, span] : model) {
        const auto land = ground.find(cell);
        // Where there is no land, or it lies under water, the sea is the surface to stand on.
        const float surface = land == ground.end() ? seaLevel : std::max(seaLevel, land->second.top);
        const bool isBase = span.bottom < lowest + TOLERANCE;
        base += isBase ? 1 : 0;
        unsupported += isBase && span.bottom > surface + TOLERANCE ? 1 : 0;
        buried += span.top < surface - TOLERANCE ? 1 : 0;
    }
    // The lowest cell belongs to the base, so base is at least 1 here. Of 8 base cells, 2 without
    // support pass, 3 hang over an edge and 8 float; the last case has to be tested first, since
    // it exceeds the quarter as well.
    if (unsupported == base)
        return "floats";
    if (unsupported > base * MOST_OVERHANG)
        return "hangs over an edge";
    if (buried > static_cast<float>(model.size()) * MOST_BURIED)
        return "is buried";
    return std::nullopt;
}

} // namespace

std::vector<std::string> SurveyIsland(const SceneObject& island) {
    const Relief ground = ReliefOf(PartOf(island, "Ground"));
    const float seaLevel = PartOf(island, "Sea").Transform().Position().y;
    std::vector<Item> standing{{"the scenery", ReliefOf(PartOf(island, "Scenery"))}};
    std::vector<std::string> faults;
    for (const auto* model : island.GetAllInChildren<Building::BuildAnimation>()) {
        Item item{model->Title(), ReliefOf(model->Object())};
        if (const auto fault = Footing(item.relief, ground, seaLevel))
            faults.push_back(item.title + " " + *fault);
        for (const Item& other : standing)
            if (const auto place = Clash(item.relief, other.relief))
                faults.push_back(fmt::format("{} overlaps {} at {}", item.title, other.title, *place));
        // Added after its own checks, so an item is not compared with itself and a pair is
        // reported once.
        standing.push_back(std::move(item));
    }
    return faults;
}

} // namespace QuillmereGames::Fernhollow::Preview
