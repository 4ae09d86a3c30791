/*
 * Moves a time through a clip and collects the events on the way. It calls them only once its own
 * state is settled, so an event that rewinds the playhead is not overwritten afterwards.
 */
#include "engine/animation/Playhead.h"

#include "engine/base/Log.h"
#include "engine/scene/References.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

// The span of passed events leaves out its start, so a lap must start below 0 to include an event
// at 0.
constexpr float BEFORE_THE_START = -1;

BoundAction ActionOf(const AnimationClip& clip, const AnimationEvent& event, SceneObject& receiver) {
    const std::string binding = event.text.empty() ? event.call : event.call + "(" + event.text + ")";
    return ResolveAction(clip.writtenAt.WithText(binding), &receiver);
}

} // namespace

void Playhead::CheckEvents(const AnimationClip& clip, SceneObject& receiver) {
    for (const AnimationEvent& event : clip.events)
        ActionOf(clip, event, receiver);
}

void Playhead::Advance(const AnimationClip& clip, float seconds, SceneObject& receiver) {
    std::vector<AnimationEvent> passed;
    float from = started ? time : BEFORE_THE_START;
    const auto passUpTo = [&](float to) {
        for (const AnimationEvent& event : clip.events)
            if (event.time > from && event.time <= to)
                passed.push_back(event);
    };

    started = true;
    time += seconds;
    reachedEnd |= time >= clip.length;
    // A looping clip of 1 second that goes from 0.9 by 0.3 passes the events in (0.9, 1], then
    // those up to 0.2.
    for (; clip.loop && time >= clip.length; time -= clip.length) {
        passUpTo(clip.length);
        from = BEFORE_THE_START;
    }
    // Once a clip that does not loop is held at its end, the span is empty and its last events are
    // not called again.
    time = std::min(time, clip.length);
    passUpTo(time);

    for (const AnimationEvent& event : passed)
        Guarded([&] { ActionOf(clip, event, receiver).call({}); });
}

} // namespace QuillmereGames::Fernhollow::Engine
