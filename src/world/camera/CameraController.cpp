/*
 * Runs the camera with two routines: one flies to a requested place, the other waits and then
 * flies home. SetTarget turns an item into a viewpoint, and StartZoomAnimation starts the flight
 * and renews the wait. Both routines move the same camera, so a new request stops the pending
 * return.
 */
#include "world/camera/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "world/camera/CoroutineAnimations.h"
#include "world/camera/CustomCameraPosition.h"

#include <glm/geometric.hpp>

namespace QuillmereGames::Fernhollow::CameraControls {

using Animations::IsSamePlace;

COMPONENT(CameraController);

void CameraController::Describe(Engine::Fields<CameraController>& fields) {
    FIELDS(_distanceFactor, _zoomTweenDuration, _zoomOutDelayDuration, _zoomCurve);
    ACTIONS(ResetToDefault);
}

void CameraController::Awake() {
    defaultCameraPosition = CameraTransform().Position();
}

void CameraController::SetDefaultPosition(Engine::Vec3 position) {
    // Both routines are stopped first, since a running one would carry the camera away from the
    // new position.
    zoomInTween.Stop();
    zoomOutTween.Stop();
    defaultCameraPosition = lastZoomInPosition = position;
    CameraTransform().SetPosition(position);
    isDefaultView = true;
}

Engine::SceneObject& CameraController::CameraObject() {
    if (!camera) {
        const Engine::Camera* main = Engine::Camera::Main();
        if (!main)
            throw Engine::NullReferenceError("Main Camera not defined");
        camera = main->Object();
    }
    return *camera;
}

void CameraController::SetTarget(const Engine::Ref<Engine::SceneObject>& target) {
    // Handled before the lock is tested, so the way home stays open while focusing is locked.
    if (!target) {
        isDefaultView = true;
        StartZoomAnimation(defaultCameraPosition);
        return;
    }
    if (!zoomEnabled)
        return;

    isDefaultView = false;
    if (const auto viewpoint = ViewpointOf(*target))
        StartZoomAnimation(*viewpoint);
    else
        Engine::Log::Error("Can't focus camera on object with no renderer or custom position");
}

std::optional<Engine::Vec3> CameraController::ViewpointOf(const Engine::SceneObject& target) {
    if (auto* custom = target.GetInChildren<CustomCameraPosition>())
        return custom->Position();

    Engine::Bounds bounds;
    // Inactive renderers count too, so an item whose parts are still hidden can be focused.
    for (const auto* renderer : target.GetAllInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive))
        bounds.Encapsulate(renderer->WorldBounds());
    if (bounds.Empty())
        return std::nullopt;
    // Backs away along the present view direction. A box of 2 by 1 by 2 has a diagonal of 3, which
    // at a factor of 1.5 gives a distance of 4.5.
    return bounds.Center() - CameraTransform().Forward() * (glm::length(bounds.Size()) * _distanceFactor);
}

void CameraController::StartZoomAnimation(Engine::Vec3 destination) {
    // A repeated request for the place already being flown to lets that flight go on and just
    // restarts the wait.
    if (!IsSamePlace(destination, lastZoomInPosition) || !zoomInTween.IsRunning()) {
        zoomInTween.Stop();
        lastZoomInPosition = destination;
        zoomInTween = StartRoutine(FlyTo(destination));
    }
    ResetZoomOut(destination);
}

// The wait counts from the request and not from the arrival: with 5 seconds and a flight of 0.5,
// the camera rests for about 4.5.
void CameraController::ResetZoomOut(Engine::Vec3 destination) {
    zoomOutTween.Stop();
    if (!IsSamePlace(destination, defaultCameraPosition))
        zoomOutTween = StartRoutine(WaitAndReturn());
}

Engine::Routine CameraController::FlyTo(Engine::Vec3 destination) {
    return Animations::CoroutineAnimations::MoveRoutine(CameraObject(), CameraTransform().Position(), destination,
                                                        _zoomTweenDuration, _zoomCurve);
}

Engine::Routine CameraController::WaitAndReturn() {
    co_await Engine::Delay(_zoomOutDelayDuration);
    co_await FlyTo(defaultCameraPosition);
}

} // namespace QuillmereGames::Fernhollow::CameraControls
