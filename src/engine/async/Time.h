#pragma once

#include "engine/base/Services.h"

#include <cstdint>

namespace QuillmereGames::Fernhollow::Engine {

/// Frame time: seconds counted while the game runs. The date and time of day come from `Clock`.
class Time {
public:
    static constexpr float PHYSICS_STEP = 0.02f;
    static constexpr double LONGEST_FRAME = 1.0 / 3;

    /// Game time since the start, and the present frame's share of it.
    static double Now() { return Current().now; }
    static float Delta() { return Current().delta; }

    /// The same without the time scale.
    static double UnscaledNow() { return Current().unscaledNow; }
    static float UnscaledDelta() { return Current().unscaledDelta; }

    static std::uint64_t Frame() { return Current().frame; }
    static float Scale() { return Current().scale; }
    static void SetScale(float scale) { Current().scale = scale > 0 ? scale : 0; }

    void BeginFrame(double seconds) {
        seconds = seconds < LONGEST_FRAME ? seconds : LONGEST_FRAME;
        ++frame;
        unscaledNow += seconds;
        unscaledDelta = static_cast<float>(seconds);
        now += seconds * scale;
        delta = static_cast<float>(seconds * scale);
    }

private:
    static Time& Current() { return Service<Time>(); }

    double now = 0, unscaledNow = 0;
    float delta = 0, unscaledDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
};

} // namespace QuillmereGames::Fernhollow::Engine
