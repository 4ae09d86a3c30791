#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::CameraControls {

/// On an island: where the camera stands while it focuses on nothing, so that every item lies clear of the HUD, the
/// buttons at the sides and the build sheet.
class IslandView : public Engine::Component {
private:
    void Start() override;
};

} // namespace QuillmereGames::Fernhollow::CameraControls
