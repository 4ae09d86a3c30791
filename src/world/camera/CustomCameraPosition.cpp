/*
 * Fills each optional from the transform independently, so a position and a rotation first asked
 * for at different times can come from different poses.
 */
#include "world/camera/CustomCameraPosition.h"

#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::CameraControls {

COMPONENT(CustomCameraPosition);

Engine::Vec3 CustomCameraPosition::Position() {
    if (!position)
        position = Transform().Position();
    return *position;
}

Engine::Quat CustomCameraPosition::Rotation() {
    if (!rotation)
        rotation = Transform().Rotation();
    return *rotation;
}

} // namespace QuillmereGames::Fernhollow::CameraControls
