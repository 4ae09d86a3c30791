#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>

namespace QuillmereGames::Fernhollow::Engine {

template <class T>
class Fields;

/// A vector over time, written as `{0: [0, 0, 0], 0.5: [0, 1, 0]}`.
struct VectorCurve {
    static VectorCurve FromContent(const Node& node);

    Vec3 Evaluate(float time) const { return {axes[0].Evaluate(time), axes[1].Evaluate(time), axes[2].Evaluate(time)}; }

    std::array<Curve, 3> axes;
    float end = 0;
};

/// How one object moves, relative to its authored pose.
struct AnimationTrack {
    static void Describe(Fields<AnimationTrack>& fields);

    Node object; ///< A reference; nothing means the animated object itself.
    std::optional<VectorCurve> position, rotation, scale;
};

/// Calls an action, with the text as its argument if there is one, when the clip passes a moment.
struct AnimationEvent {
    static void Describe(Fields<AnimationEvent>& fields);

    float time = 0;
    std::string call;
    std::string text;
};

/// Movement and events over time; docs/animation.md shows how to write one. It is a plain value, so an event added to
/// one player's clip never reaches another's.
struct AnimationClip {
    static void Describe(Fields<AnimationClip>& fields);

    /// From a file's path, or written in place.
    static AnimationClip FromContent(const Node& node);

    std::string name;
    float length = 0; ///< Unless it is authored, up to the last key or event.
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    Node writtenAt;
};

} // namespace QuillmereGames::Fernhollow::Engine
