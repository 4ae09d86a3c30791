#pragma once

#include <cstdint>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

struct SoundRecipe;

/// Sound at `SAMPLE_RATE`, the left and the right channel in turn.
using Samples = std::vector<std::int16_t>;

/// Plays a recipe into samples whose loudest is the recipe's peak. It is pure, so any thread may call it.
Samples Synthesize(const SoundRecipe& recipe);

} // namespace QuillmereGames::Fernhollow::Engine
