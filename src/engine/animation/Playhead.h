#pragma once

#include "engine/animation/AnimationClip.h"

namespace QuillmereGames::Fernhollow::Engine {

class SceneObject;

/// A place in a clip, which passes each of its events once per lap however the frames fall.
class Playhead {
public:
    /// Fails on an event whose action `receiver` cannot reach.
    static void CheckEvents(const AnimationClip& clip, SceneObject& receiver);

    float Time() const { return time; }
    bool HasReachedEnd() const { return reachedEnd; }

    /// Moves on, and then calls the events that were passed. They may rewind the playhead or replace it.
    void Advance(const AnimationClip& clip, float seconds, SceneObject& receiver);

private:
    float time = 0;
    bool started = false;
    bool reachedEnd = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
