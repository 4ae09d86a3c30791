#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace QuillmereGames::Fernhollow::CameraControls {

/// On or under an item: where the camera goes to look at it. Each value is read at its first use and kept from then on.
class CustomCameraPosition : public Engine::Component {
public:
    Engine::Vec3 Position();
    Engine::Quat Rotation();

private:
    std::optional<Engine::Vec3> position;
    std::optional<Engine::Quat> rotation;
};

} // namespace QuillmereGames::Fernhollow::CameraControls
