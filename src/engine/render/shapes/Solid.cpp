/*
 * Builds closed solids by stretching faces between successive rings of points, and measures,
 * transforms and splits them afterwards. `Loft` lays the sides, closes the ends, drops faces
 * without area and only then settles which way they all face. The ends are cut into convex pieces,
 * since a `Face` has to be convex. Whatever changes a solid later must keep its faces
 * anticlockwise from outside.
 */
#include "engine/render/shapes/Solid.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

constexpr float TINY = 1e-5f;

bool Coincide(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < TINY;
}

/// Points along the ring's normal, and is twice as long as its area.
Vec3 AreaVector(const Ring& ring) {
    Vec3 sum(0);
    // Sums a fan of triangles from the first corner. A unit square gives 1 + 1 = 2, twice its
    // area; where the outline bends inwards, triangles count negatively, so it need not be convex.
    for (std::size_t i = 2; i < ring.size(); ++i)
        sum += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return sum;
}

Ring WithoutRepeats(Ring ring) {
    ring.erase(std::unique(ring.begin(), ring.end(), Coincide), ring.end());
    // `std::unique` compares neighbours only, but the ring also runs from its last point back to
    // its first.
    if (ring.size() > 1 && Coincide(ring.front(), ring.back()))
        ring.pop_back();
    return ring;
}

/// Positive when the way from `a` over `b` to `c` turns left, seen against `normal`.
float Turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return glm::dot(glm::cross(b - a, c - b), normal);
}

Ring CornerAt(const Ring& ring, std::size_t i) {
    return {ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
}

bool IsConvex(const Ring& ring, Vec3 normal) {
    // The tolerance lets corners on a straight edge pass, whose turn is 0 but for rounding.
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (const Ring corner = CornerAt(ring, i); Turn(corner[0], corner[1], corner[2], normal) < -TINY * TINY)
            return false;
    return true;
}

/// An ear is a corner that can be cut off without cutting anything else.
bool IsEar(const Ring& corner, const Ring& ring, Vec3 normal) {
    const auto isInside = [&](Vec3 point) {
        // The ear's own corners are copies, so exact comparison leaves them out. A point on the
        // ear's edge counts as inside.
        return std::ranges::count(corner, point) == 0 && Turn(corner[0], corner[1], point, normal) >= 0 &&
               Turn(corner[1], corner[2], point, normal) >= 0 && Turn(corner[2], corner[0], point, normal) >= 0;
    };
    return Turn(corner[0], corner[1], corner[2], normal) > 0 && std::ranges::none_of(ring, isInside);
}

void AddCap(std::vector<Face>& faces, Ring ring) {
    ring = WithoutRepeats(std::move(ring));
    // Taken once from the whole outline, as the reference for every cut. Without area it is zero,
    // the ring passes as convex, and `Loft` drops the face.
    const Vec3 normal = Face{ring}.Normal();
    while (ring.size() > 3 && !IsConvex(ring, normal)) {
        // An outline that crosses itself may have no ear; then its last corner goes.
        std::size_t ear = 0;
        while (ear + 1 < ring.size() && !IsEar(CornerAt(ring, ear), ring, normal))
            ++ear;
        faces.push_back({.corners = CornerAt(ring, ear), .cap = true});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    faces.push_back({.corners = ring, .cap = true});
}

// The sum is six times the signed volume, so it is negative when the faces look inwards. This
// needs a closed surface whose faces all wind alike.
bool IsInsideOut(const std::vector<Face>& faces) {
    float volume = 0;
    for (const Face& face : faces)
        volume += glm::dot(face.corners[0] - faces[0].corners[0], AreaVector(face.corners));
    return volume < 0;
}

void TurnOver(std::vector<Face>& faces) {
    for (Face& face : faces)
        std::ranges::reverse(face.corners);
}

} // namespace

Vec3 Face::Normal() const {
    const Vec3 area = AreaVector(corners);
    return glm::length(area) > TINY * TINY ? glm::normalize(area) : Vec3(0);
}

Solid Solid::Loft(const std::vector<Ring>& rings) {
    std::vector<Face> faces;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            // Where a ring shrinks to a point, as at the tip of a cone, two corners coincide and
            // the quad becomes a triangle.
            faces.push_back({WithoutRepeats({lower[i], lower[next], upper[next], upper[i]}), i % 2 == 1});
        }
    }
    if (!std::ranges::equal(rings.front(), rings.back(), Coincide)) {
        // Reversed, so that it winds in agreement with the sides; `TurnOver` can then correct all
        // faces together.
        AddCap(faces, Ring(rings.front().rbegin(), rings.front().rend()));
        AddCap(faces, rings.back());
    }
    std::erase_if(faces, [](const Face& face) { return face.Normal() == Vec3(0); });
    if (IsInsideOut(faces))
        TurnOver(faces);
    return {std::move(faces)};
}

Bounds Solid::Extent() const {
    Bounds bounds;
    for (const Face& face : faces)
        for (const Vec3 corner : face.corners)
            bounds.Encapsulate(corner);
    return bounds;
}

void Solid::Transform(const glm::mat4& matrix) {
    for (Face& face : faces)
        for (Vec3& corner : face.corners)
            corner = matrix * Vec4(corner, 1);
    // A mirroring matrix makes anticlockwise corners run clockwise.
    if (glm::determinant(matrix) < 0)
        TurnOver(faces);
}

void Solid::SplitSidesIntoTriangles() {
    for (std::size_t i = 0, count = faces.size(); i < count; ++i) {
        if (faces[i].cap || faces[i].corners.size() != 4)
            continue;
        // Corners 0 1 2 3 become 0 1 2 in place and 0 2 3 at the end of the list. `half` is a copy
        // that keeps the stripe.
        Face half = faces[i];
        half.corners.erase(half.corners.begin() + 1);
        faces[i].corners.pop_back();
        faces.push_back(std::move(half));
    }
}

} // namespace QuillmereGames::Fernhollow::Engine
