/*
 * Converts between local and world space, and caches each world matrix until it is needed again. A
 * change only marks its own transform stale; descendants notice it on their next read by comparing
 * version numbers. Setters in world space convert to the parent's space and then use the local
 * ones.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace QuillmereGames::Fernhollow::Engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first, hence z, x, y. ToEuler has to extract in the same YXZ order
    // to match, though angles may come back in another form: 270 about y returns as -90.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    Vec3 angles;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
    return glm::degrees(angles);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Quat Transform::Rotation() const {
    return parent ? parent->Rotation() * rotation : rotation;
}

void Transform::SetRotation(const Quat& value) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

Vec3 Transform::Forward() const {
    return Rotation() * Vec3(0, 0, -1);
}

const Mat4& Transform::WorldMatrix() const {
    // WorldVersion brings the parent up to date first, so `parent->world` can be read directly
    // below. If the parent goes from version 3 to 4, a child that recorded 3 rebuilds and raises
    // its own version, which its children notice in turn.
    if (parent && parent->WorldVersion() != parentVersion)
        stale = true;
    if (!stale)
        return world;

    world = glm::mat4_cast(rotation);
    // Scaling the columns applies scale before rotation; the parent's matrix comes last.
    for (int axis = 0; axis < 3; ++axis)
        world[axis] *= scale[axis];
    world[3] = Vec4(LocalPosition(), 1);
    if (parent) {
        world = parent->world * world;
        parentVersion = parent->version;
    }
    ++version;
    stale = false;
    return world;
}

std::uint32_t Transform::WorldVersion() const {
    WorldMatrix();
    return version;
}

Vec3 Transform::ToWorld(Vec3 local) const {
    return WorldMatrix() * Vec4(local, 1);
}

Vec3 Transform::ToLocal(Vec3 position) const {
    // Something scaled to nothing has no inverse; every point of it is its origin.
    if (glm::determinant(WorldMatrix()) == 0)
        return Vec3(0);
    return glm::inverse(world) * Vec4(position, 1);
}

void Transform::SetParent(const Transform* value, bool keepWorldPose) {
    // The pose is read while the old parent is still set. Scale is not compensated, so the size in
    // the world may change.
    const Vec3 position = keepWorldPose ? Position() : Vec3();
    const Quat worldRotation = keepWorldPose ? Rotation() : Quat();
    parent = value;
    // Needed because the new parent's version may happen to equal the recorded one.
    stale = true;
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(worldRotation);
    }
}

} // namespace QuillmereGames::Fernhollow::Engine
