/*
 * Each frame moves the playhead on, then shows the pose at the time it reached.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    FIELDS(_clip, _autoplay);
    ACTIONS(Play, Rewind);
}

void ClipPlayer::OnLoaded() {
    rig.Bind(_clip, Object());
    Playhead::CheckEvents(_clip, Object());
    playing = _autoplay;
}

void ClipPlayer::Play() {
    // An event called in the frame that ends the clip finds `playing` still true, so the second
    // test lets it replay the clip.
    if (!playing || (playhead.HasReachedEnd() && !_clip.loop))
        Rewind();
    playing = true;
}

void ClipPlayer::Rewind() {
    playhead = {};
    rig.Show(_clip, 0);
}

void ClipPlayer::Update(float seconds) {
    if (!playing)
        return;
    playhead.Advance(_clip, seconds, Object());
    rig.Show(_clip, playhead.Time());
    // Read after the events, so one that rewinds keeps the clip playing.
    playing = _clip.loop || !playhead.HasReachedEnd();
}

} // namespace QuillmereGames::Fernhollow::Engine
