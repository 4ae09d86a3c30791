/*
 * Builds a clip from an inline recipe or a named document and synthesizes its samples in the
 * background on request.
 */
#include "engine/audio/AudioClip.h"

#include "engine/async/Waits.h"
#include "engine/scene/Content.h"

namespace QuillmereGames::Fernhollow::Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const Node& node) {
    const Node recipe = node.IsScalar() ? Content::Current().Document(node.Text(), node) : node;
    return std::make_shared<AudioClip>(SoundRecipe::FromContent(recipe));
}

std::shared_ptr<const Samples> AudioClip::RequestSamples() {
    // The task is kept, so later calls poll the same run; the job works on its own copy of the
    // recipe.
    if (!synthesis)
        synthesis = RunOnWorker([recipe = recipe] { return std::make_shared<const Samples>(Synthesize(recipe)); });
    return synthesis->IsDone() ? synthesis->Result() : nullptr;
}

} // namespace QuillmereGames::Fernhollow::Engine
