/*
 * Reads animation clips from content and checks them. A clip comes from a document named by a path
 * or from the node itself. Keyed vectors become one curve per axis, and the times of keys and
 * events supply a length that was not authored.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

// Track ends of 0.5 and 2 with an event at 3 give 3; a clip without tracks and events gives 0.
float LastMomentOf(const AnimationClip& clip) {
    float last = 0;
    for (const AnimationTrack& track : clip.tracks)
        for (const auto* curve : {&track.position, &track.rotation, &track.scale})
            if (*curve)
                last = std::max(last, (*curve)->end);
    for (const AnimationEvent& event : clip.events)
        last = std::max(last, event.time);
    return last;
}

} // namespace

VectorCurve VectorCurve::FromContent(const Node& node) {
    // The map orders the keys by time, so the last one marks the end and each axis gets its points
    // in ascending order.
    const auto keys = Read<std::map<float, Vec3>>(node);
    if (keys.empty())
        node.Fail("a track needs at least one key");

    VectorCurve curve;
    curve.end = keys.rbegin()->first;
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        std::vector<Vec2> points;
        points.reserve(keys.size());
        for (const auto& [time, value] : keys)
            points.emplace_back(time, value[axis]);
        curve.axes[axis] = Curve(std::move(points));
    }
    return curve;
}

void AnimationTrack::Describe(Fields<AnimationTrack>& fields) {
    FIELDS(object, position, rotation, scale);
}

void AnimationEvent::Describe(Fields<AnimationEvent>& fields) {
    FIELDS(time, call, text);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    FIELDS(name, length, loop, tracks, events);
}

AnimationClip AnimationClip::FromContent(const Node& node) {
    const Node source = node.IsScalar() ? Content::Current().Document(node.Text(), node) : node;
    AnimationClip clip = Reader<AnimationClip>::ReadRecord(source, nullptr);
    clip.writtenAt = source;
    if (clip.length <= 0)
        clip.length = LastMomentOf(clip);
    // Checked after the length is derived, so it fails only if no key or event lies after 0
    // either.
    if (clip.loop && clip.length <= 0)
        source.Fail("a clip that loops needs a length");
    // Stable, so that events at the same time keep their authored order.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    return clip;
}

} // namespace QuillmereGames::Fernhollow::Engine
