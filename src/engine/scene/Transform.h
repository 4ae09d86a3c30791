#pragma once

#include "engine/base/Math.h"

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

#include <cstdint>

namespace QuillmereGames::Fernhollow::Engine {

using Mat4 = glm::mat4;
using Quat = glm::quat;

/// A turn about z, then x, then y, in degrees.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(const Quat& rotation);

/// Where a scene object stands, relative to its parent and in the world. An unturned object looks along -z.
class Transform {
public:
    Vec3 LocalPosition() const { return origin + offset; }
    void SetLocalPosition(Vec3 position) { SetOffset(position - origin); }
    const Quat& LocalRotation() const { return rotation; }
    void SetLocalRotation(const Quat& value) { Change(rotation, value); }
    Vec3 LocalEuler() const { return ToEuler(rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value) { Change(scale, value); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(const Quat& value);
    Vec3 Forward() const;

    /// The local position is an origin plus an offset. An interface rectangle keeps the origin at its anchor, so that
    /// the offset is its anchored position; everywhere else the origin is zero.
    void SetOrigin(Vec3 value) { Change(origin, value); }
    Vec3 Offset() const { return offset; }
    void SetOffset(Vec3 value) { Change(offset, value); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 position) const;

    /// Changes whenever the world matrix does, for those who cache something derived from it.
    std::uint32_t WorldVersion() const;

private:
    friend class SceneObject;

    template <class T>
    void Change(T& field, const T& value) {
        stale |= field != value;
        field = value;
    }
    void SetParent(const Transform* value, bool keepWorldPose);

    const Transform* parent = nullptr;
    Vec3 origin{0}, offset{0}, scale{1};
    Quat rotation{1, 0, 0, 0};

    mutable Mat4 world{1};
    mutable std::uint32_t version = 0, parentVersion = 0;
    mutable bool stale = true;
};

} // namespace QuillmereGames::Fernhollow::Engine
