/*
 * Draws every number from one 64-bit state in the game's Random, so the same seed and the same
 * order of calls repeat the same results.
 */
#include "engine/base/Random.h"

#include "engine/base/Services.h"

#include <random>

namespace QuillmereGames::Fernhollow::Engine {

Random::Random() {
    std::random_device entropy;
    state = std::uniform_int_distribution<std::uint64_t>()(entropy);
}

void Random::Seed(std::uint64_t seed) {
    GameLocal<Random>().state = seed;
}

// SplitMix64. The standard distributions are avoided because their results differ between libraries.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = GameLocal<Random>().state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int least, int limit) {
    if (limit <= least)
        return least;
    // Widened first, because the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - least);
    return static_cast<int>(least + static_cast<std::int64_t>(NextBits() % count));
}

float Random::Range(float from, float to) {
    return static_cast<float>(from + (double{to} - from) * Value());
}

double Random::Value() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result runs from 0 to just
    // below 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

// Draws points in the square until one lands in the circle, which spreads them evenly; about 79 in
// 100 do.
Vec2 Random::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (point.x * point.x + point.y * point.y <= 1)
            return point;
    }
}

} // namespace QuillmereGames::Fernhollow::Engine
