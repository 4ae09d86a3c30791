#pragma once

#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

/// How long the echoes take to become inaudible.
constexpr float REVERB_SECONDS = 3;

/// Adds the echoes of a soft room to one channel. Giving each ear a room of slightly different `size` (around 1) is
/// what makes the sound wide.
void AddReverb(std::vector<float>& channel, float amount, float size);

} // namespace QuillmereGames::Fernhollow::Engine
