/*
 * Finds the main camera, works out its view and projection for a picture's shape, and hands the
 * drawing to `SceneRenderer`. The main camera is cached per game and checked again at each
 * request.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <optional>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

} // namespace

COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    FIELDS(_main, _fieldOfView, _narrowestAspect, _lensShift, _near, _far);
    fields.Custom<Vec2>("targetSize", [](Camera& camera, Vec2 size) {
        // Fractions of a pixel are cut off: 256.9 becomes 256.
        const glm::ivec2 pixels(size);
        camera.targetTexture = std::make_shared<RenderTarget>(pixels.x, pixels.y, Multisampling::FourTimes);
    });
}

// A search, not a `LiveList`: other components ask for the camera in creation hooks that may run before its own.
Camera* Camera::Main() {
    const auto isMain = [](const Camera* camera) {
        return camera && camera->_main && camera->Enabled() && camera->Object().ActiveInHierarchy();
    };
    Ref<Camera>& cached = GameLocal<MainCamera>().camera;
    // The cached camera stays the main one for as long as it qualifies, even if another one starts
    // to qualify meanwhile.
    if (!isMain(cached.Get())) {
        const std::vector<Camera*> cameras = Scene::FindAll<Camera>();
        const auto found = std::ranges::find_if(cameras, isMain);
        cached = found == cameras.end() ? nullptr : *found;
    }
    return cached.Get();
}

Viewpoint Camera::ViewpointFor(float aspect) const {
    // At half the narrowest aspect the factor is 2: the half height doubles, so the half width
    // stays the same. Wider pictures keep the factor 1.
    const float halfHeight = std::tan(glm::radians(_fieldOfView) / 2) * std::max(1.0f, _narrowestAspect / aspect);
    const Mat4 lens = glm::perspective(2 * std::atan(halfHeight), aspect, _near, _far);
    // Shifting after the projection scales the shift by w, so it moves everything equally at any
    // depth.
    return {glm::inverse(Transform().WorldMatrix()), glm::translate(Mat4(1), Vec3(_lensShift, 0)) * lens};
}

void Camera::Render() const {
    // Declared outside the `if` so that the target stays in use until the drawing is done.
    std::optional<RenderTarget::Scope> scope;
    if (targetTexture)
        scope.emplace(*targetTexture);
    SceneRenderer::Draw(*this);
}

} // namespace QuillmereGames::Fernhollow::Engine
