/*
 * Builds the solid that a line describes, in the shape's own space before any placement. The
 * line's kind picks a reader from a table; the reader takes its keys and lays out rings of points,
 * which are lofted into faces. Round shapes spin a profile, flat ones extrude an outline, and the
 * rest place their rings directly. Within one solid the rings have the same number of points, and
 * changes must keep it so.
 */
#include "engine/render/shapes/Shapes.h"

#include "engine/render/shapes/ShapeLine.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <numbers>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr Vec3 UP(0, 1, 0);

using Outline = std::vector<Vec2>;

int Sides(ShapeLine& line, int fallback) {
    const Node sides = line.Take("sides");
    // Three sides are the fewest that enclose an area.
    return sides.IsNull() ? fallback : line.Count(sides, 3, 64);
}

/// The direction at `angle` around the vertical axis, from the front towards the right.
Vec3 Outwards(float angle) {
    // Angle 0 points along +z and a quarter turn along +x.
    return {std::sin(angle), 0, std::cos(angle)};
}

Outline ReadOutline(const ShapeLine& line, std::size_t least) {
    Outline outline;
    for (const Node& point : line.Value().Items())
        outline.emplace_back(line.Numbers(point, 2, 2));
    if (outline.size() < least)
        line.Value().Fail("expected at least " + std::to_string(least) + " points");
    return outline;
}

/// Cuts every corner off, as many times over as the line's `round` says.
Outline Rounded(Outline outline, ShapeLine& line) {
    const Node round = line.Take("round");
    for (int pass = round.IsNull() ? 0 : line.Count(round, 0, 4); pass > 0; --pass) {
        Outline cut;
        for (std::size_t i = 0; i < outline.size(); ++i)
            for (const float along : {0.25f, 0.75f})
                cut.push_back(Lerp(outline[i], outline[(i + 1) % outline.size()], along));
        outline = std::move(cut);
    }
    return outline;
}

/// The outline laid flat at height `y`, and moved outwards by `growth`.
Ring Grown(const Outline& outline, float growth, float y) {
    const std::size_t count = outline.size();
    float area = 0;
    for (std::size_t i = 0; i < count; ++i)
        area += outline[i].x * outline[(i + 1) % count].y - outline[i].y * outline[(i + 1) % count].x;
    Ring ring;
    for (std::size_t i = 0; i < count; ++i) {
        // The line between a corner's two neighbours stands for the edge there, and the corner
        // moves at right angles to it.
        const Vec2 along = outline[(i + 1) % count] - outline[(i + count - 1) % count];
        // The lower limit avoids dividing by zero when both neighbours coincide.
        const Vec2 outwards = Vec2(along.y, -along.x) / std::max(glm::length(along), 1e-6f);
        // The perpendicular points out of an anticlockwise outline and into a clockwise one, so
        // the sign flips and either may be written. A square's corner moves by `growth` along its
        // diagonal, so its sides move by about 0.71 of that.
        const Vec2 point = outline[i] + outwards * (area < 0 ? -growth : growth);
        ring.emplace_back(point.x, y, point.y);
    }
    return ring;
}

/// Spins a profile of (radius, height) points around the vertical axis. A flat side, or an arc's middle, is in front.
Solid Spin(const Outline& profile, ShapeLine& line, int usualSides) {
    const int sides = Sides(line, usualSides);
    const float arc = glm::radians(line.Number("arc", 360));
    // The margin absorbs rounding when 360 degrees become radians.
    const bool whole = arc > 2 * PI - 0.001f;
    const float step = arc / static_cast<float>(sides);
    std::vector<Ring> rings;
    for (const Vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        // Half a step back turns a flat side to the front: 4 sides put points at -45, 45, 135 and
        // 225 degrees. A part arc needs one point more than it has sides, since its ends do not
        // meet, and 180 degrees run from -90 to 90.
        for (int i = 0; i < sides + (whole ? 0 : 1); ++i)
            ring.push_back(Outwards(step * static_cast<float>(i) - (whole ? step : arc) / 2) * point.x + UP * point.y);
        if (!whole)
            ring.push_back(UP * point.y);
    }
    return Solid::Loft(rings);
}

/// An upright outline, made `depth` thick from back to front.
Solid Extrude(const Outline& outline, float depth) {
    std::vector<Ring> rings(2);
    for (const Vec2 point : outline) {
        rings[0].emplace_back(point, -depth / 2);
        rings[1].emplace_back(point, depth / 2);
    }
    return Solid::Loft(rings);
}

Solid Turned(Solid solid, float degrees, Vec3 axis) {
    solid.Transform(glm::rotate(glm::mat4(1), glm::radians(degrees), axis));
    return solid;
}

/// A rectangle at height `y`, with its corners cut off by `chamfer`.
Ring Rectangle(Vec2 size, float y, float chamfer = 0) {
    const float x = size.x / 2, z = size.y / 2, innerX = x - chamfer, innerZ = z - chamfer;
    // Without a chamfer the points coincide in pairs. There are still eight, so a plain rectangle
    // can be lofted to one with cut corners.
    return {{-innerX, y, z}, {innerX, y, z},   {x, y, innerZ},   {x, y, -innerZ},
            {innerX, y, -z}, {-innerX, y, -z}, {-x, y, -innerZ}, {-x, y, innerZ}};
}

Solid Box(ShapeLine& line) {
    const Vec3 size = line.Numbers(line.Value(), 1, 3);
    const Node taper = line.Take("taper");
    const Vec2 base(size.x, size.z);
    const Vec2 top = taper.IsNull() ? base : base * Vec2(line.Numbers(taper, 1, 2));
    // The bevel may use up half of the smallest dimension and no more, or the rings would cross: a
    // box of 2, 1, 2 with a bevel of 0.8 gets 0.5. A `taper` of 0 leaves no bevel at all.
    const float bevel = std::min(line.Number("bevel", 0), std::min({size.x, size.y, size.z, top.x, top.y}) / 2);
    if (bevel <= 0)
        return Solid::Loft({Rectangle(base, 0), Rectangle(top, size.y)});
    // From the foot up: drawn in by the bevel, full size, full size again, drawn in. Taking off
    // twice the bevel draws in both sides by one.
    return Solid::Loft({Rectangle(base - 2 * bevel, 0), Rectangle(base, bevel, bevel),
                        Rectangle(top, size.y - bevel, bevel), Rectangle(top - 2 * bevel, size.y)});
}

Solid Cylinder(ShapeLine& line) {
    const Vec2 size = line.Numbers(line.Value(), 2, 2);
    const float topRadius = size.x * line.Number("taper", 1);
    const float hole = line.Number("hole", 0);
    Outline profile{{size.x, 0}, {topRadius, size.y}};
    if (hole > 0)
        profile.insert(profile.end(), {{hole, size.y}, {hole, 0}, {size.x, 0}});
    return Spin(profile, line, size.x < 0.2f ? 6 : 10);
}

Solid Wheel(ShapeLine& line) {
    Solid solid = Cylinder(line);
    // A cylinder stands on height 0, so it is centred first. The turn then lays it along z with
    // its middle at the origin.
    solid.Transform(glm::translate(glm::mat4(1), -UP * solid.Extent().Center().y));
    return Turned(std::move(solid), 90, {1, 0, 0});
}

Solid Cone(ShapeLine& line) {
    const Vec2 size = line.Numbers(line.Value(), 2, 2);
    // The radius of 0 gathers the upper ring into the tip.
    return Spin({{size.x, 0}, {0, size.y}}, line, size.x < 0.2f ? 5 : 8);
}

/// The part of a ball from the latitude `from` up, stretched to the line's radii.
Solid Ball(ShapeLine& line, float from) {
    const Vec3 radii = line.Numbers(line.Value(), 1, 3);
    const int sides = Sides(line, std::max({radii.x, radii.y, radii.z}) < 0.25f ? 6 : 8);
    // Bands follow from the share of a full circle that the profile covers, so that faces stay
    // about as tall as wide. With 8 sides a sphere gets 4.5 rounded up to 5, and a dome 2.25
    // rounded up to 3.
    const int bands = std::max(2, static_cast<int>(std::ceil(static_cast<float>(sides + 1) * (0.25f - from / PI / 2))));
    Outline profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = Lerp(from, PI / 2, static_cast<float>(i) / static_cast<float>(bands));
        // Taking off the lowest sine stands the shape on height 0: a sphere reaches from 0 to 2
        // and a dome from 0 to 1, before scaling.
        profile.emplace_back(std::cos(latitude), std::sin(latitude) - std::sin(from));
    }
    // `sides` has been taken off the line above, so `Spin` falls back to the number passed here.
    Solid solid = Spin(profile, line, sides);
    // A spin makes round shapes only, so unequal radii come from scaling afterwards.
    solid.Transform(glm::scale(glm::mat4(1), radii));
    return solid;
}

Solid Sphere(ShapeLine& line) {
    return Ball(line, -PI / 2);
}

Solid Dome(ShapeLine& line) {
    return Ball(line, 0);
}

Solid Lathe(ShapeLine& line) {
    return Spin(ReadOutline(line, 2), line, 10);
}

Solid Roof(ShapeLine& line) {
    const Vec3 size = line.Numbers(line.Value(), 3, 3);
    const float thick = line.Number("thick", 0);
    if (thick <= 0) {
        // The hip shortens the ridge at both ends: a length of 6 with a hip of 1 leaves 4. From
        // half the length on, the ridge shrinks to a point.
        const float ridge = std::max(0.0f, size.x - 2 * line.Number("hip", 0));
        return Solid::Loft({Rectangle({size.x, size.z}, 0), Rectangle({ridge, 0}, size.y)});
    }
    const float half = size.z / 2;
    // The outline follows the underside from eave to ridge to eave and comes back `thick` higher,
    // which leaves the space beneath open.
    const Outline gable{{-half, 0}, {0, size.y}, {half, 0}, {half, thick}, {0, size.y + thick}, {-half, thick}};
    // Extruding runs along z, so a quarter turn brings the ridge round to x, as in the solid roof.
    return Turned(Extrude(gable, size.x), 90, UP);
}

Solid Torus(ShapeLine& line) {
    constexpr int TUBE_SIDES = 6;
    const Vec2 radii = line.Numbers(line.Value(), 2, 2);
    const int sides = Sides(line, 12);
    const float arc = glm::radians(line.Number("arc", 360));
    std::vector<Ring> rings;
    // There is one ring more than sides. On a full circle the last lies on the first and closes
    // the tube.
    for (int i = 0; i <= sides; ++i) {
        const Vec3 outwards = Outwards(arc * (static_cast<float>(i) / static_cast<float>(sides) - 0.5f));
        Ring& ring = rings.emplace_back();
        for (int j = 0; j < TUBE_SIDES; ++j) {
            const float angle = 2 * PI * static_cast<float>(j) / TUBE_SIDES;
            // The height runs from 0 to twice the tube's radius, so the torus lies on the ground.
            ring.push_back(outwards * (radii.x + radii.y * std::sin(angle)) + UP * radii.y * (1 - std::cos(angle)));
        }
    }
    return Solid::Loft(rings);
}

/// Up the right side, over the curve and down the left side.
Outline ArchOutline(float halfWidth, float height, float rise, int sides) {
    Outline outline{{halfWidth, 0}};
    for (int i = 0; i <= sides; ++i) {
        const float angle = PI * static_cast<float>(i) / static_cast<float>(sides);
        outline.emplace_back(halfWidth * std::cos(angle), height - rise + rise * std::sin(angle));
    }
    outline.emplace_back(-halfWidth, 0);
    return outline;
}

Solid Arch(ShapeLine& line) {
    const Vec3 size = line.Numbers(line.Value(), 3, 3);
    // The curve is a half circle where the height allows and a flatter ellipse where it does not:
    // a width of 4 and a height of 1 give a rise of 1.
    const float thick = line.Number("thick", 0), half = size.x / 2, rise = std::min(half, size.y);
    // Read for a square arch too, whose opening is still curved.
    const int sides = Sides(line, 6);
    Outline outline = line.Flag("square") ? Outline{{half, 0}, {half, size.y}, {-half, size.y}, {-half, 0}}
                                          : ArchOutline(half, size.y, rise, sides);
    if (thick > 0) {
        const Outline opening = ArchOutline(half - thick, size.y - thick, std::max(0.0f, rise - thick), sides);
        // Reversed, the opening leads back from the left foot to the right one, so legs and curve
        // form a single outline without a hole.
        outline.insert(outline.end(), opening.rbegin(), opening.rend());
    }
    return Extrude(outline, size.z);
}

Solid Plate(ShapeLine& line) {
    return Extrude(Rounded(ReadOutline(line, 3), line), line.Number("thick", 0.05f));
}

Solid Slab(ShapeLine& line) {
    constexpr float LAYER_HEIGHT = 0.9f;
    const Outline outline = Rounded(ReadOutline(line, 3), line);
    const float height = line.Number("height", 0.03f), flare = line.Number("flare", 0);
    const float bevel = line.Number("bevel", 0), growth = line.Number("grow", 0);
    // A height of 3 gives 3 layers, and a thin slab still gets one.
    const int layers = std::clamp(static_cast<int>(std::lround(height / LAYER_HEIGHT)), 1, 8);
    std::vector<Ring> rings;
    for (int i = 0; i <= layers; ++i) {
        const float up = static_cast<float>(i) / static_cast<float>(layers);
        // The flare is full at the foot and gone at the top. The body stops short to leave height
        // for the bevel: a height of 1 with a bevel of 0.1 ends it at 0.93, and the last ring
        // closes in at 1.
        rings.push_back(Grown(outline, growth + flare * (1 - up), (height - bevel * 0.7f) * up));
    }
    if (bevel > 0)
        rings.push_back(Grown(outline, growth - bevel, height));
    return Solid::Loft(rings);
}

std::vector<Vec3> ReadPath(const ShapeLine& line) {
    std::vector<Vec3> path;
    for (const Node& point : line.Value().Items())
        path.emplace_back(line.Numbers(point, 3, 3));
    // Two equal points in a row would leave a stretch with no direction to normalise.
    if (path.size() < 2 || std::ranges::adjacent_find(path) != path.end())
        line.Value().Fail("expected two or more points, each apart from the one before");
    return path;
}

Solid Beam(ShapeLine& line) {
    const std::vector<Vec3> path = ReadPath(line);
    const int sides = Sides(line, 4);
    const float step = 2 * PI / static_cast<float>(sides);
    // `thick` is measured between flat sides, but the points lie on corners: with 4 sides, 0.1
    // gives a radius of 0.05 / cos 45°, about 0.071.
    const float radius = line.Number("thick", 0.1f) / 2 / std::cos(step / 2), taper = line.Number("taper", 1);
    const std::size_t last = path.size() - 1;
    std::vector<Ring> rings;
    // A beam that starts out nearly vertical needs another reference, since its cross product with
    // up would vanish.
    Vec3 across = std::abs(glm::normalize(path[1] - path[0]).y) < 0.999f ? UP : Vec3(1, 0, 0);
    for (std::size_t i = 0; i <= last; ++i) {
        // At a bend the direction runs from the point before to the point after, so the ring is
        // shared by both stretches. At the ends the indices stop at the path's own points.
        const Vec3 along = glm::normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        const Vec3 side = glm::normalize(glm::cross(along, across));
        // Carrying this over to the next ring keeps the section from twisting along the path.
        across = glm::cross(side, along);
        // Thickness changes by point, not by length: a `taper` of 0.5 over three points gives 1,
        // 0.75 and 0.5.
        const float reach = radius * Lerp(1.0f, taper, static_cast<float>(i) / static_cast<float>(last));
        Ring& ring = rings.emplace_back();
        for (int j = 0; j < sides; ++j) {
            // Half a step puts a flat side on top instead of a corner.
            const float angle = step * (static_cast<float>(j) + 0.5f);
            ring.push_back(path[i] + (side * std::sin(angle) + across * std::cos(angle)) * reach);
        }
    }
    return Solid::Loft(rings);
}

// A reader can be reached from a model only through its entry here.
constexpr std::pair<std::string_view, Solid (*)(ShapeLine&)> SHAPES[] = {
    {"arch", Arch},     {"beam", Beam},   {"box", Box},     {"cone", Cone}, {"cylinder", Cylinder},
    {"dome", Dome},     {"lathe", Lathe}, {"plate", Plate}, {"roof", Roof}, {"slab", Slab},
    {"sphere", Sphere}, {"torus", Torus}, {"wheel", Wheel}};

} // namespace

Solid ReadShape(ShapeLine& line) {
    for (const auto& [name, read] : SHAPES) {
        if (name != line.Kind().Text())
            continue;
        Solid solid = read(line);
        // Sizes that leave no faces are reported at the line, before anything is painted.
        if (solid.faces.empty())
            line.Kind().Fail("this " + line.Kind().Text() + " has no size");
        return solid;
    }
    line.Kind().Fail("unknown shape '" + line.Kind().Text() + "' (the shape comes first on its line)");
}

} // namespace QuillmereGames::Fernhollow::Engine
