#pragma once

#include "engine/async/Task.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesizer.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Engine {

/// A sound that a source can play; as an authored field, `std::shared_ptr<AudioClip>` written as `sounds/tap.yaml`.
/// Loading only reads the recipe. The samples are made on a worker when a device first needs them.
class AudioClip {
public:
    explicit AudioClip(SoundRecipe recipe) : recipe(std::move(recipe)) {}

    static std::shared_ptr<AudioClip> Load(const Node& node);

    const SoundRecipe& Recipe() const { return recipe; }
    double Length() const { return recipe.SecondsOf(recipe.length); }

    /// Null until the samples are ready; the first call orders them.
    std::shared_ptr<const Samples> RequestSamples();

private:
    SoundRecipe recipe;
    std::optional<Task<std::shared_ptr<const Samples>>> synthesis;
};

} // namespace QuillmereGames::Fernhollow::Engine
