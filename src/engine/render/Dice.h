#pragma once

#include "engine/base/Math.h"

#include <cmath>
#include <cstdint>

namespace QuillmereGames::Fernhollow::Engine {

/// Irregularity for the eye: the same seed always rolls the same numbers. It takes nothing from the game's source of
/// chance, so drawing never changes how a run goes.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(Mix(seed)) {}

    /// Dice of their own for a number, or for a point to the nearest thousandth.
    Dice For(std::uint32_t number) const { return Dice(state + number * STEP); }
    Dice For(Vec3 point) const { return For(Round(point.x)).For(Round(point.y)).For(Round(point.z)); }

    /// From 0 up to 1.
    float Roll() { return static_cast<float>(Mix(state += STEP) >> 8) / (1 << 24); }
    float Between(float least, float most) { return Lerp(least, most, Roll()); }
    float Around(float middle, float reach) { return Between(middle - reach, middle + reach); }

private:
    static constexpr std::uint32_t STEP = 0x9E3779B9;

    static std::uint32_t Round(float value) { return static_cast<std::uint32_t>(std::lround(value * 1000)); }
    static std::uint32_t Mix(std::uint32_t bits) {
        bits = (bits ^ bits >> 16) * 0x7FEB352D;
        bits = (bits ^ bits >> 15) * 0x846CA68B;
        return bits ^ bits >> 16;
    }

    std::uint32_t state;
};

} // namespace QuillmereGames::Fernhollow::Engine
