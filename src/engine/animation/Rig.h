#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace QuillmereGames::Fernhollow::Engine {

/// The objects that a player's clips move. It remembers their authored pose, to which whatever the clip on show does
/// not move returns, and never touches a position, rotation or scale that none of the clips has a track for.
class Rig {
public:
    /// Finds the clip's objects from `root`. The clip must stay where it is.
    void Bind(const AnimationClip& clip, SceneObject& root);

    /// Shows a moment of a clip. With a `weight` below 1 the rest is the pose from before the last `BeginBlend`.
    void Show(const AnimationClip& clip, float time, float weight = 1);
    void BeginBlend();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    struct Joint {
        Pose PoseAt(const AnimationClip& clip, float time) const;

        Ref<SceneObject> object;
        std::multimap<const AnimationClip*, const AnimationTrack*> tracks;
        bool moves = false, turns = false, scales = false;
        std::optional<Pose> rest, blendedFrom;
    };

    static Pose PoseOf(const Transform& transform);

    std::vector<Joint> joints;
};

} // namespace QuillmereGames::Fernhollow::Engine
