/*
 * Poses objects by laying a clip's tracks over the pose they had at rest. `Bind` gathers one joint
 * for each object, with the tracks of all bound clips, and `Show` then writes every joint whose
 * object still exists. `BeginBlend` keeps the pose of the moment, from which a `Show` with a lower
 * weight departs.
 */
#include "engine/animation/Rig.h"

#include "engine/scene/References.h"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {

void Rig::Bind(const AnimationClip& clip, SceneObject& root) {
    for (const AnimationTrack& track : clip.tracks) {
        SceneObject& object = track.object.IsNull() ? root : ResolveObject(track.object, &root);
        // Clips that move the same object share its joint, and so its rest pose.
        auto joint = std::ranges::find(joints, Ref(object), &Joint::object);
        if (joint == joints.end())
            joint = joints.insert(joint, Joint{object});
        joint->tracks.emplace(&clip, &track);
        // The flags add up over all bound clips, so a clip without a position track still puts
        // back a position that another clip moved.
        joint->moves |= track.position.has_value();
        joint->turns |= track.rotation.has_value();
        joint->scales |= track.scale.has_value();
    }
}

void Rig::Show(const AnimationClip& clip, float time, float weight) {
    for (Joint& joint : joints) {
        if (!joint.object)
            continue;
        Transform& transform = joint.object->Transform();
        // Taken at the first `Show`, before anything is written, so what changed the object after
        // `Bind` counts as its rest.
        if (!joint.rest)
            joint.rest = PoseOf(transform);

        const Pose to = joint.PoseAt(clip, time);
        // Without an earlier `BeginBlend` there is nothing to blend from, and the clip's pose
        // shows in full.
        const Pose from = weight < 1 ? joint.blendedFrom.value_or(to) : to;
        if (joint.moves)
            transform.SetOffset(Lerp(from.position, to.position, weight));
        if (joint.turns)
            transform.SetLocalRotation(weight < 1 ? glm::slerp(from.rotation, to.rotation, weight) : to.rotation);
        if (joint.scales)
            transform.SetLocalScale(Lerp(from.scale, to.scale, weight));
    }
}

void Rig::BeginBlend() {
    for (Joint& joint : joints)
        if (joint.object)
            joint.blendedFrom = PoseOf(joint.object->Transform());
}

Rig::Pose Rig::PoseOf(const Transform& transform) {
    return {transform.Offset(), transform.LocalRotation(), transform.LocalScale()};
}

Rig::Pose Rig::Joint::PoseAt(const AnimationClip& clip, float time) const {
    // Tracks are relative to the rest pose, which `Show` has filled in by now: a position of 2 on
    // a rest of 5 gives 7, and a scale of 1.5 on a rest of 2 gives 3. A clip with no track here
    // gives the rest pose itself.
    Pose pose = *rest;
    for (auto [entry, end] = tracks.equal_range(&clip); entry != end; ++entry) {
        const AnimationTrack& track = *entry->second;
        if (track.position)
            pose.position += track.position->Evaluate(time);
        if (track.rotation)
            pose.rotation *= FromEuler(track.rotation->Evaluate(time));
        if (track.scale)
            pose.scale *= track.scale->Evaluate(time);
    }
    return pose;
}

} // namespace QuillmereGames::Fernhollow::Engine
