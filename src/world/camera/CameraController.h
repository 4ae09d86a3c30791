#pragma once

#include "engine/animation/Curve.h"
#include "foundations/Singleton.h"

#include <optional>

namespace QuillmereGames::Fernhollow::CameraControls {

/// Flies the main camera to an item, lets it stay for a while, and brings it back. The camera never turns.
class CameraController : public Core::Singleton<CameraController> {
public:
    static void Describe(Engine::Fields<CameraController>& fields);

    /// Flies to `target`, unless focusing is locked; without a target, back to the default position.
    void SetTarget(const Engine::Ref<Engine::SceneObject>& target);
    void ResetToDefault() { SetTarget(nullptr); }
    /// Puts the camera at once where it stands while nothing is focused, which each island chooses for itself.
    void SetDefaultPosition(Engine::Vec3 position);

    bool ZoomEnabled() const { return zoomEnabled; }
    void SetZoomEnabled(bool enabled) { zoomEnabled = enabled; }

    /// Whether the last request was for the default view. The automatic return is not a request.
    bool IsDefaultView() const { return isDefaultView; }
    void SetIsDefaultView(bool isDefault) { isDefaultView = isDefault; }

    Engine::Transform& CameraTransform() { return CameraObject().Transform(); }

private:
    void Awake() override;

    Engine::SceneObject& CameraObject();
    std::optional<Engine::Vec3> ViewpointOf(const Engine::SceneObject& target);
    void StartZoomAnimation(Engine::Vec3 destination);
    void ResetZoomOut(Engine::Vec3 destination);
    Engine::Routine FlyTo(Engine::Vec3 destination);
    Engine::Routine WaitAndReturn();

    float _distanceFactor = 1.5f; ///< In diagonals of the target's bounding box.
    float _zoomTweenDuration = 0.5f;
    float _zoomOutDelayDuration = 5;
    Engine::Curve _zoomCurve;

    Engine::RoutineHandle zoomInTween, zoomOutTween;
    Engine::Ref<Engine::SceneObject> camera;
    Engine::Vec3 lastZoomInPosition{0};
    Engine::Vec3 defaultCameraPosition{0};
    bool zoomEnabled = true;
    bool isDefaultView = true;
};

} // namespace QuillmereGames::Fernhollow::CameraControls
