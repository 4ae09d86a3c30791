#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

class Node;

/// The named easings. Each runs from 0 to 1, but for `Shake`, which swings out to 1 and ends where it began.
enum class Ease { Linear, InCubic, OutCubic, InOutCubic, InOutSine, InCirc, OutBack, OutBounce, Shake };

/// A value over time: a named easing, or a smooth line through keys that never overshoots them. Outside its range it
/// holds its first or last value. In content it is `outBack` or `[[0, 0], [0.4, 1], [1, 0]]`.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : ease(ease) {}

    /// Each key is a time and a value; the times must rise. Two keys make a straight line.
    explicit Curve(std::vector<Vec2> keys);

    static Curve FromContent(const Node& node);

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t key) const;

    Ease ease = Ease::Linear;
    std::vector<Vec2> keys;
};

} // namespace QuillmereGames::Fernhollow::Engine
