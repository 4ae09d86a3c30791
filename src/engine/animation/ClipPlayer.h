#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

/// Plays one clip on its object, by itself unless `autoplay` is off. A clip that does not loop holds its last pose.
class ClipPlayer : public Component {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    const AnimationClip& Clip() const { return _clip; }
    bool IsPlaying() const { return playing; }

    /// Starts the clip, or carries on if it is playing.
    void Play();
    /// Back to the first pose, playing or not.
    void Rewind();

private:
    void OnLoaded() override;
    void Update(float seconds) override;

    AnimationClip _clip;
    bool _autoplay = true;

    Rig rig;
    Playhead playhead;
    bool playing = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
