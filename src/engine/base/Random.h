#pragma once

#include "engine/base/Math.h"

#include <atomic>
#include <cstdint>

namespace QuillmereGames::Fernhollow::Engine {

/// The running game's one source of chance, usable from any thread. Each game starts on a sequence of its own; after
/// `Seed` the sequence is the same on every machine. Not for secrets.
class Random {
public:
    Random();

    static void Seed(std::uint64_t seed);

    /// From `least` up to but not including `limit`; `least` when that leaves nothing.
    static int Range(int least, int limit);
    /// Between the two ends, both possible.
    static float Range(float from, float to);
    /// From 0 up to but not including 1.
    static double Value();
    static Vec2 InsideUnitCircle();

private:
    static std::uint64_t NextBits();

    std::atomic<std::uint64_t> state;
};

} // namespace QuillmereGames::Fernhollow::Engine
