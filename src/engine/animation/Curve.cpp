/*
 * Turns a time into a value, by an easing formula or by a smooth line through keys. `Evaluate`
 * takes an empty list of keys as the sign of a named easing, so the constructor that takes keys
 * refuses an empty one. Between two keys it draws a cubic whose slopes come from `SlopeAt`.
 */
#include "engine/animation/Curve.h"

#include "engine/scene/Reader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Cube(float x) {
    return x * x * x;
}

// Passes 1 and comes back: at t = 0.5 it gives 1 - 0.25 * (2.7 * 0.5 - 1.7) = 1.0875.
float OutBack(float t) {
    constexpr float OVERSHOOT = 1.7f;
    const float left = 1 - t;
    return 1 - left * left * ((OVERSHOOT + 1) * left - OVERSHOOT);
}

/// A fall and three hops, each half as long and a quarter as high as the one before.
float OutBounce(float t) {
    // The fall takes 1 unit and the hops 1, 0.5 and 0.25, which makes 2.75.
    constexpr float FALL_TIME = 1 / 2.75f;
    float fromPeak = t / FALL_TIME;
    float halfHop = 1;
    while (fromPeak > halfHop && halfHop > 0.125f) {
        // Measures from the next peak instead. At t = 0.5, 1.375 becomes -0.125 with a half hop of
        // 0.5, and the result is 0.766.
        fromPeak -= 1.5f * halfHop;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + fromPeak * fromPeak;
}

/// Three swings that die away; the first one peaks at 1.
float Shake(float t) {
    constexpr float FIRST_PEAK = 0.7179f;
    return std::sin(3 * PI * t) * (1 - t) * (1 - t) / FIRST_PEAK;
}

float Eased(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return ease == Ease::Shake ? 0 : 1;

    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InCubic:
        return Cube(t);
    case Ease::OutCubic:
        return 1 - Cube(1 - t);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * Cube(t) : 1 - 4 * Cube(1 - t);
    case Ease::InOutSine:
        return (1 - std::cos(PI * t)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutBack:
        return OutBack(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::Shake:
        return Shake(t);
    }
    return t;
}

float SlopeBetween(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

} // namespace

Curve::Curve(std::vector<Vec2> points) : keys(std::move(points)) {
    const auto isOutOfOrder = [](Vec2 earlier, Vec2 later) { return earlier.x >= later.x; };
    // Equal times are refused too, since `SlopeBetween` divides by their difference.
    if (keys.empty() || std::ranges::adjacent_find(keys, isOutOfOrder) != keys.end())
        throw ArgumentError("a curve needs at least one key, and their times must rise");
}

Curve Curve::FromContent(const Node& node) {
    if (node.IsScalar())
        return Read<Ease>(node);
    try {
        return Curve(Read<std::vector<Vec2>>(node));
    } catch (const ArgumentError& error) {
        node.Fail(error.what());
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return Eased(ease, time);

    // The first key later than `time`. With a single key this is 0 or 1, so one of the returns
    // below is taken and `SlopeAt` can count on two keys.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; }) - keys.begin();
    if (next == 0)
        return keys.front().y;
    if (next == keys.size())
        return keys.back().y;

    // A cubic Hermite segment.
    const Vec2 from = keys[next - 1], to = keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    // Keys (0, 0) and (1, 1) have slope 1 at both ends: at 0.25 the smooth step gives 0.15625 and
    // the bend adds 0.09375, which is back on the straight line.
    const float bend = SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t;
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t key) const {
    if (key == 0)
        return SlopeBetween(keys[0], keys[1]);
    const float before = SlopeBetween(keys[key - 1], keys[key]);
    if (key + 1 == keys.size())
        return before;

    // Level at a peak, and the harmonic mean elsewhere, which is what keeps the line between its keys.
    const float after = SlopeBetween(keys[key], keys[key + 1]);
    // Slopes 1 and 3 give 1.5. A flat side counts as level too, so the divisor cannot be zero.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

} // namespace QuillmereGames::Fernhollow::Engine
