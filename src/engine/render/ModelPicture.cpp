/*
 * Turns a list of drawables or a prefab into a texture, rendered off screen. The public methods
 * only pack their arguments into a painter; the work starts when the texture runs it. A prefab is
 * first instantiated in a private object tree and searched for renderers and a sun, and both ways
 * then meet in `Take`. There the bounds of the model set the light, the shadows and the framing,
 * and the finished pixels are read back from a render target.
 */
#include "engine/render/ModelPicture.h"

#include "engine/render/DrawPass.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sea.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Sun.h"
#include "engine/render/Texture.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// The shadow map is square, with this many texels per pixel of the longer side: 384 for the
// default 192 x 192.
constexpr int SHADOW_PIXELS_PER_PIXEL = 2;
/// In radii of the model: far enough for a mild perspective.
constexpr float EYE_DISTANCE = 6;

/// The box around every vertex as `matrix` projects it.
Bounds Projected(const std::vector<Drawable>& drawables, const Mat4& matrix) {
    // Dividing by w makes this serve twice: with the identity it gives bounds in the world, and
    // with a camera matrix the outline on the screen. It dereferences each mesh, so drawables
    // without one must be gone by now.
    Bounds bounds;
    for (const Drawable& drawable : drawables) {
        const Mat4 projection = matrix * drawable.world;
        for (const Vertex& vertex : drawable.mesh->Vertices()) {
            const Vec4 point = projection * Vec4(vertex.position, 1);
            bounds.Encapsulate(Vec3(point) / point.w);
        }
    }
    return bounds;
}

Viewpoint Framed(const std::vector<Drawable>& drawables, Vec3 center, float radius, const PictureOptions& options) {
    // For a model of radius 1 the eye stands 6 away and the depth range is 4 to 8, which holds the
    // whole sphere. The field of view hardly matters, as the crop below scales the result to fit
    // anyway.
    const float distance = radius * EYE_DISTANCE;
    const Vec3 eye = center + FromEuler({-options.pitch, options.yaw, 0}) * Vec3(0, 0, distance);
    const Mat4 view = glm::lookAt(eye, center, Vec3(0, 1, 0));
    const float aspect = static_cast<float>(options.width) / static_cast<float>(options.height);
    const Mat4 lens = glm::perspective(1.0f, aspect, distance - 2 * radius, distance + 2 * radius);

    // The larger half-extent is scaled to 1 - 2 * margin, since clip space is 2 wide. With a
    // margin of 0.04 and a half-extent of 0.25 the zoom is 3.68, so the model reaches 0.92 and
    // leaves 4% at that edge.
    const Bounds seen = Projected(drawables, lens * view);
    const float zoom = (1 - 2 * options.margin) / std::max(seen.Extents().x, seen.Extents().y);
    // The translation applies before the scale, so the outline is centred first and then enlarged.
    // Depth is left as it was.
    const Mat4 crop = glm::translate(glm::scale(Mat4(1), {zoom, zoom, 1}), -Vec3(Vec2(seen.Center()), 0));
    return {view, crop * lens};
}

Bitmap Take(std::vector<Drawable> drawables, Sunlight light, const PictureOptions& options) {
    // `Projected` and the draw calls need a mesh. The list came by value, so the caller's stays
    // whole.
    std::erase_if(drawables, [](const Drawable& drawable) { return !drawable.mesh; });
    const Bounds bounds = Projected(drawables, Mat4(1));
    if (bounds.Empty())
        return {};
    // Only the place and reach of the light are replaced; its direction and the rest stay as
    // given. Half the diagonal covers the box from any side: half-extents of 1, 2 and 2 give 3.
    light.center = bounds.Center();
    light.radius = glm::length(bounds.Extents());

    // The target is declared before the scope, so it outlives it: the scope's destructor still
    // resolves into it.
    RenderTarget target(options.width, options.height, Multisampling::FourTimes);
    const RenderTarget::Scope scope(target);
    ShadowMap shadows(std::max(options.width, options.height) * SHADOW_PIXELS_PER_PIXEL);
    shadows.Update(drawables, light);
    Graphics::Current().Clear({0, 0, 0, 0});
    const DrawPass pass(Framed(drawables, light.center, light.radius, options), light, shadows);
    pass.DrawOpaque(drawables);
    pass.DrawTransparent(drawables);
    return target.Read();
}

// An inactive object or a sea drops its whole subtree, while a disabled renderer drops only
// itself. The test is `ActiveSelf` because `TakePrefab` puts everything under an inactive parent.
void Gather(const SceneObject& object, std::vector<Drawable>& drawables) {
    if (!object.ActiveSelf() || object.Get<Sea>())
        return;
    if (const auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->Enabled())
        drawables.push_back(renderer->ToDrawable());
    for (const SceneObject* child : object.Children())
        Gather(*child, drawables);
}

// The prefab stands outside the scene, which may be in the middle of being drawn.
Bitmap TakePrefab(const std::string& file, const PictureOptions& options) {
    SceneObject outside("", nullptr);
    SceneObject& studio = outside.CreateChild("Picture");
    // This must come before `Instantiate`, so that the prefab never becomes active.
    studio.SetActive(false);
    const SceneObject& root = Prefab::FromFile(file)->Instantiate(studio);
    std::vector<Drawable> drawables;
    Gather(root, drawables);
    // Everything under the studio counts as inactive, so a plain search would not do.
    const Sun* sun = root.GetInChildren<Sun>(Search::IncludeInactive);
    return Take(std::move(drawables), sun ? sun->Light() : Sunlight(), options);
}

std::shared_ptr<Texture> Later(Texture::Painter paint, const PictureOptions& options) {
    return std::make_shared<Texture>(options.width, options.height, std::move(paint), TextureOptions{.mipmaps = true});
}

} // namespace

void PictureOptions::Describe(Fields<PictureOptions>& fields) {
    FIELDS(width, height, yaw, pitch, margin);
}

// The file is checked now, though it is read much later, so that a wrong name is reported at the
// node that holds it. `pictureOf` is taken out because it is not one of the options.
std::shared_ptr<Texture> ModelPicture::Load(const Node& source) {
    const Node file = source.Require("pictureOf");
    if (!Content::Current().Exists(file.Text()))
        file.Fail("cannot read the content file '" + file.Text() + "'");
    return OfPrefab(file.Text(), Read<PictureOptions>(source.Without({"pictureOf"})));
}

std::shared_ptr<Texture> ModelPicture::Of(std::vector<Drawable> drawables, const PictureOptions& options) {
    // The sun turns with the eye, so that the front is always lit and the side is not.
    Sunlight light;
    // Only the yaw is followed, so the light keeps its height whatever the pitch.
    light.direction = FromEuler({0, options.yaw, 0}) * light.direction;
    // The lambda is not mutable, so `Take` receives a copy of the list and the painter can run
    // again.
    return Later([drawables = std::move(drawables), light, options] { return Take(drawables, light, options); },
                 options);
}

std::shared_ptr<Texture> ModelPicture::OfPrefab(std::string file, const PictureOptions& options) {
    return Later([file = std::move(file), options] { return TakePrefab(file, options); }, options);
}

} // namespace QuillmereGames::Fernhollow::Engine
