/*
 * Turns the keys that place and repeat a shape into one matrix per copy. It starts with a single
 * copy in place, and each key that is present multiplies the copies so far by its own. The table
 * of steps fixes the order, whatever order the line is written in. A ring of 4 in a row of 3 makes
 * 12 copies.
 */
#include "engine/render/shapes/Placements.h"

#include "engine/render/shapes/ShapeLine.h"
#include "engine/scene/Transform.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// This limits a single count, not the product of several steps.
constexpr int MOST_COPIES = 200;
const Mat4 IN_PLACE(1);

/// One step in placing a shape: it makes a copy for each matrix.
using Step = std::vector<Mat4>;

Mat4 Moved(Vec3 offset) {
    return glm::translate(IN_PLACE, offset);
}

Mat4 Turned(Vec3 degrees) {
    return glm::mat4_cast(FromEuler(degrees));
}

bool IsListOfLists(const Node& value) {
    // The first item decides: `[3, 2]` is one entry and `[[3, 2], [4, 1]]` is two.
    return value.IsList() && !value.Items().empty() && value.Items().front().IsList();
}

std::vector<Node> OneOrMany(const Node& value) {
    return IsListOfLists(value) ? value.Items() : std::vector{value};
}

Step Combined(const Step& first, const Step& then) {
    Step combined;
    for (const Mat4& outer : then)
        for (const Mat4& inner : first)
            combined.push_back(outer * inner);
    return combined;
}

Step Scale(const ShapeLine& line, const Node& value) {
    return {glm::scale(IN_PLACE, Vec3(line.Numbers(value, 1, 3)))};
}

Step Turn(const ShapeLine& line, const Node& value) {
    // A lone number turns the shape about the vertical axis.
    return {Turned(value.IsScalar() ? Vec3(0, line.Number(value), 0) : Vec3(line.Numbers(value, 3, 3)))};
}

/// Reads `count`, `[count, radius]` or `[count, radius, arc]`.
Step Around(const ShapeLine& line, const Node& value, Vec3 axis, Vec3 outwards) {
    const Vec3 numbers = value.IsList() ? Vec3(line.Numbers(value, 2, 3)) : Vec3(0);
    const int count = line.Count(value.IsList() ? value.Items().front() : value, 0, MOST_COPIES);
    // A lone copy ignores the arc, which would otherwise be divided by zero gaps.
    const float arc = count > 1 ? numbers.z : 0;
    // An arc has copies at both ends: `[5, 2, 90]` steps by 22.5 degrees from -45 to 45. A full
    // circle leaves out the end, which would fall on the start: a count of 4 gives 0, 90, 180 and
    // 270.
    const float step = arc != 0 ? arc / static_cast<float>(count - 1) : 360 / static_cast<float>(std::max(count, 1));
    Step copies;
    for (int i = 0; i < count; ++i)
        copies.push_back(Turned(axis * (step * static_cast<float>(i) - arc / 2)) * Moved(outwards * numbers.y));
    return copies;
}

Step Spokes(const ShapeLine& line, const Node& value) {
    return Around(line, value, {0, 0, 1}, {0, 1, 0});
}

Step RingOf(const ShapeLine& line, const Node& value) {
    return Around(line, value, {0, 1, 0}, {0, 0, 1});
}

Step Rows(const ShapeLine& line, const Node& value) {
    Step grid{IN_PLACE};
    for (const Node& row : OneOrMany(value)) {
        const Vec4 numbers = line.Numbers(row, 2, 4);
        const int count = line.Count(row.Items().front(), 0, MOST_COPIES);
        const Vec3 step(numbers[1], numbers[2], numbers[3]);
        // Rows are centred in x and z but climb from the ground in y: 3 copies at a step of 2 in x
        // stand at -2, 0 and 2.
        const Vec3 start = Vec3(step.x, 0, step.z) * (static_cast<float>(1 - count) / 2);
        Step copies;
        for (int i = 0; i < count; ++i)
            copies.push_back(Moved(start + step * static_cast<float>(i)));
        // A further row repeats the ones before it, which makes a grid.
        grid = Combined(grid, copies);
    }
    return grid;
}

Step Places(const ShapeLine& line, const Node& value) {
    Step copies;
    for (const Node& place : OneOrMany(value)) {
        const Vec3 numbers = line.Numbers(place, 2, 3);
        // Two numbers are x and z, at height 0.
        copies.push_back(Moved(place.Items().size() == 2 ? Vec3(numbers.x, 0, numbers.y) : numbers));
    }
    return copies;
}

Step Lift(const ShapeLine& line, const Node& value) {
    return {Moved({0, line.Number(value), 0})};
}

Step Mirror(const ShapeLine& /*line*/, const Node& value) {
    if (value.Text() != "x" && value.Text() != "z" && value.Text() != "xz")
        value.Fail("expected x, z or xz");
    Step copies{IN_PLACE};
    for (const char axis : value.Text())
        copies = Combined(copies, {IN_PLACE, glm::scale(IN_PLACE, axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1))});
    return copies;
}

/// In the order in which they act on the shape.
constexpr std::pair<std::string_view, Step (*)(const ShapeLine&, const Node&)> STEPS[] = {
    {"scale", Scale}, {"spokes", Spokes}, {"turn", Turn}, {"ring", RingOf},
    {"row", Rows},    {"at", Places},     {"y", Lift},    {"mirror", Mirror}};

} // namespace

std::vector<Mat4> ReadPlacements(ShapeLine& line) {
    Step copies{IN_PLACE};
    for (const auto& [key, read] : STEPS)
        if (const Node value = line.Take(key); !value.IsNull())
            copies = Combined(copies, read(line, value));
    return copies;
}

} // namespace QuillmereGames::Fernhollow::Engine
