/*
 * Passes this object's position to the camera controller once, at its start; in a scene without a
 * controller it does nothing.
 */
#include "world/camera/IslandView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "world/camera/CameraController.h"

namespace QuillmereGames::Fernhollow::CameraControls {

COMPONENT(IslandView);

void IslandView::Start() {
    if (auto* controller = Engine::Scene::Find<CameraController>())
        controller->SetDefaultPosition(Transform().Position());
}

} // namespace QuillmereGames::Fernhollow::CameraControls
