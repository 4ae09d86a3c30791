/*
 * Shows an item's progress as a horizontal cut that climbs from its lowest to its highest point in
 * world space. Prepare records how each renderer looks and stands when finished, so the entry
 * points call it before they use that record. SetProgress puts the item straight into a state,
 * while UpdateProgress moves on from the current one with particles, an edge that fades, a change
 * of size and a final hop. Both pass the progress through CalculateCutoff and work on the same
 * list of parts, whose tween handles let a newer step cancel an older one.
 */
#include "world/building/BuildShaderAnimation.h"

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "world/building/BuildShaderAnimationSettings.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <utility>

namespace QuillmereGames::Fernhollow::Building {

using namespace Engine;

namespace {

// Emission rate for each unit of the emitter's radius, so larger renderers emit more.
constexpr float PARTICLES_PER_RADIUS = 150;
constexpr float DISSOLVE_SECONDS = 0.3f;
constexpr float PUNCH_SCALE = 1.2f;
constexpr float PUNCH_SECONDS = 0.2f;

constexpr float LONGEST_COMPLETION_DELAY = 0.2f;
// Lifts the cut clear of the renderer for the completion. With a top at 4 the cut goes to 24, so a
// hop of 2 stays below it.
constexpr float COMPLETION_CUTOFF_RISE = 20;
constexpr float COMPLETION_EDGE_FACTOR = 20;
constexpr float BOUNCE_HEIGHT = 2;
constexpr float BOUNCE_RISE_SECONDS = 0.5f;
constexpr float BOUNCE_HOLD_SECONDS = 0.2f;
constexpr float BOUNCE_FALL_SECONDS = 0.1f;

void SetOnMaterials(const MeshRenderer& renderer, std::string_view property, float value) {
    for (const auto& material : renderer.Materials())
        material->SetFloat(property, value);
}

// Both ends are exclusive: for bounds from 1 to 3, a height of 2 is inside, while 1 and 3 are not.
// At progress 0 the cut lies on the lowest point and so sets off no effects there.
bool InsideRendererBounds(const MeshRenderer& renderer, float height) {
    const Bounds bounds = renderer.WorldBounds();
    return bounds.min.y < height && height < bounds.max.y;
}

Vec3 CalculateCompletionPoint(const MeshRenderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    return {bounds.Center().x, bounds.min.y, bounds.Center().z};
}

// The systems hang below the item, so the rotation is reset each time to keep the effect upright
// when the item is turned.
void PlayAt(ParticleSystem& particles, Vec3 position) {
    particles.Transform().SetPosition(position);
    particles.Transform().SetRotation(FromEuler(Vec3(0)));
    particles.Play();
}

} // namespace

COMPONENT(BuildShaderAnimation);

void BuildShaderAnimation::Describe(Fields<BuildShaderAnimation>& fields) {
    fields.Inherit<BuildAnimation>();
    FIELDS(_levelLowestPoint, _settings, _meshRenderers);
}

// Jumps without effects: at 0 the renderer is hidden, between 0 and 1 it is cut, and from 1 on it
// has its own materials.
void BuildShaderAnimation::SetProgress(float normalized) {
    Prepare();
    ShowSmoke(normalized >= 1);
    for (RendererComponents& part : components) {
        if (!part.Renderer)
            continue;
        if (normalized < 1)
            StopAnimations(part);
        part.Renderer->Object().SetActive(normalized > 0);
        if (normalized >= 1)
            SetCompleteMaterial(part);
        else if (normalized > 0)
            SetBuildMaterials(part, CalculateCutoff(normalized));
    }
}

// Meant for progress that advances in steps. It can be called repeatedly at 1, since
// FinishedPlayed lets the completion start once.
void BuildShaderAnimation::UpdateProgress(float normalized) {
    Prepare();
    ShowSmoke(normalized >= 1);
    for (RendererComponents& part : components) {
        if (!part.Renderer)
            continue;
        // An inactive renderer was hidden by Prepare or by progress 0 and still lacks build
        // materials. An active one keeps its set, into which AnimateProgress merely writes new
        // values.
        if (!part.Renderer->Object().ActiveSelf())
            SetBuildMaterials(part, CalculateCutoff(normalized));
        AnimateProgress(part, normalized);
    }
}

void BuildShaderAnimation::OnLoaded() {
    // Checked here because the settings' getters dereference their pointers without a test.
    if (!_settings || !_settings->IsComplete())
        throw ArgumentError("settings with a build and a ghost material and both particle prefabs are needed");
    // Lists the systems that exist at this point. Those that CreateParticles adds below the same
    // object later are not switched by ShowSmoke.
    for (const ParticleSystem* particles : Object().GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
        smoke.emplace_back(particles->Object());
    if (_meshRenderers.empty())
        for (const SceneObject* child : Object().Children())
            SelectRenderersFromChildren(*child);
}

void BuildShaderAnimation::ShowSmoke(bool shown) const {
    for (const auto& chimney : smoke)
        chimney->SetActive(shown);
}

void BuildShaderAnimation::Awake() {
    Prepare();
}

// Uses the drawables that Prepare took before build materials were set, so the picture shows the
// finished item at whatever progress it has.
std::shared_ptr<Texture> BuildShaderAnimation::PictureOfModel() {
    Prepare();
    return ModelPicture::Of(finishedModel);
}

// Goes by each object's own flag, since the island as a whole may be inactive while it loads.
void BuildShaderAnimation::SelectRenderersFromChildren(const SceneObject& object) {
    // Ends the descent as well, so an active object below an inactive one is not selected.
    if (!object.ActiveSelf())
        return;
    if (auto* renderer = object.Get<MeshRenderer>())
        _meshRenderers.emplace_back(renderer);
    for (const SceneObject* child : object.Children())
        SelectRenderersFromChildren(*child);
}

// The island's controller may call in from its own creation hook, which runs before this component's.
void BuildShaderAnimation::Prepare() {
    // The flag is set by the same call that tests it. A second run would record build materials
    // and half-played poses as the finished state.
    if (std::exchange(prepared, true))
        return;
    buildEdgeWidth = _settings->BuildMaterial().GetFloat(MATERIAL_EDGE_WIDTH);
    // Takes the item's own pose out of each drawable, so that the model does not depend on where
    // the item stands.
    const Mat4 worldToItem = glm::inverse(Transform().WorldMatrix());
    for (const Ref<MeshRenderer>& renderer : _meshRenderers) {
        renderer->Object().SetActive(false);
        const Engine::Transform& pose = renderer->Transform();
        // These are the values that the animations return to, so they must be read before the
        // first tween or build material.
        components.push_back({renderer, renderer->Materials(), pose.LocalScale(), pose.LocalPosition()});
        finishedModel.push_back(renderer->ToDrawable());
        finishedModel.back().world = worldToItem * pose.WorldMatrix();

        const Bounds bounds = renderer->WorldBounds();
        // The cut starts no lower than the level's lowest point. With that at 0, a foundation
        // reaching down to -1 gives 0, so no progress is spent on the buried part.
        lowestPoint = std::max(std::min(lowestPoint, bounds.min.y), _levelLowestPoint);
        highestPoint = std::max(highestPoint, bounds.max.y);
    }
}

// With a lowest point of 0 and a highest of 4, progress 0.25 puts the cut at 1. All parts share
// this height, so upper ones are reached later.
float BuildShaderAnimation::CalculateCutoff(float progress) const {
    return Lerp(lowestPoint, highestPoint, progress);
}

// Makes new copies on each call, since the cutoff differs between items while the settings'
// materials are shared. A model with two materials gets three: two build copies and the ghost.
void BuildShaderAnimation::SetBuildMaterials(RendererComponents& part, float cutoff) {
    part.Renderer->Object().SetActive(true);
    MaterialList materials;
    for (const auto& own : part.Materials) {
        Material& material = *materials.emplace_back(std::make_shared<Material>(_settings->BuildMaterial()));
        // A single material without a main texture switches off the whole renderer until
        // SetCompleteMaterial enables it again.
        if (!own->HasProperty(MATERIAL_MAIN))
            part.Renderer->SetEnabled(false);
        for (const std::string_view texture : {MATERIAL_MAIN, MATERIAL_NORMAL_MAP, MATERIAL_EMISSION_MAP})
            if (own->HasProperty(texture))
                material.SetTexture(texture, own->GetTexture(texture));
        if (own->HasProperty(MATERIAL_EMISSION_COLOR))
            material.SetColor(MATERIAL_EMISSION_COLOR, own->GetColor(MATERIAL_EMISSION_COLOR));
        material.SetFloat(MATERIAL_CUTOFF, cutoff);
    }
    // One pass over the whole mesh is enough for the likeness, whatever the number of the model's own materials.
    materials.push_back(std::make_shared<Material>(_settings->GhostMaterial()));
    materials.back()->SetFloat(MATERIAL_CUTOFF, cutoff);
    part.Renderer->SetMaterials(std::move(materials));
}

// Instantiated at the first animated step and then reused, so items that are merely set to a state
// create none.
void BuildShaderAnimation::CreateParticles(RendererComponents& part) {
    if (!part.BuildParticle)
        part.BuildParticle = _settings->BuildParticleSystemPrefab().Instantiate<ParticleSystem>(Object());
    if (!part.CompleteParticle)
        part.CompleteParticle = _settings->CompleteParticleSystemPrefab().Instantiate<ParticleSystem>(Object());
}

void BuildShaderAnimation::AnimateProgress(RendererComponents& part, float progress) {
    CreateParticles(part);
    const float cutoff = CalculateCutoff(progress);
    if (progress < 1) {
        // Lets the completion play again once progress returns to 1.
        part.FinishedPlayed = false;
        // Also when the cut has jumped past the renderer, which would otherwise stay cut where it was.
        SetOnMaterials(*part.Renderer, MATERIAL_CUTOFF, cutoff);
        if (InsideRendererBounds(*part.Renderer, cutoff)) {
            PlayBuildParticles(part, cutoff);
            PlayUpgradeDissolve(part, cutoff, buildEdgeWidth, 0);
            PlaySizeAnimation(part, 0);
        }
    } else if (!part.FinishedPlayed) {
        // Drawn for each part, so that they don't all hop together. The three animations of one
        // part share the delay and stay in step.
        const float delay = Random::Range(0.0f, LONGEST_COMPLETION_DELAY);
        PlayUpgradeDissolve(part, cutoff + COMPLETION_CUTOFF_RISE, buildEdgeWidth * COMPLETION_EDGE_FACTOR, delay);
        PlaySizeAnimation(part, delay);
        PlayCompleteAnimation(part, delay);
        part.FinishedPlayed = true;
    }
}

void BuildShaderAnimation::PlayBuildParticles(RendererComponents& part, float cutoff) {
    const Vec3 extents = part.Renderer->WorldBounds().Extents();
    // Extents of 1, 2 and 0.5 give a radius of 2 and a rate of 300.
    const float radius = std::max({extents.x, extents.y, extents.z});
    part.BuildParticle->SetEmitterRadius(radius);
    part.BuildParticle->SetEmissionRate(radius * PARTICLES_PER_RADIUS);
    const Vec3 position = part.Renderer->Transform().Position();
    PlayAt(*part.BuildParticle, {position.x, cutoff, position.z});
}

// Cutoff and full edge width are written at once; the delay holds back just the fading of the edge
// to 0. The previous tween is cancelled because it would go on writing its own width.
void BuildShaderAnimation::PlayUpgradeDissolve(RendererComponents& part, float cutoff, float edge, float delay) {
    const MeshRenderer& renderer = *part.Renderer;
    const auto setEdge = [&renderer](float width) { SetOnMaterials(renderer, MATERIAL_EDGE_WIDTH, width); };
    SetOnMaterials(renderer, MATERIAL_CUTOFF, cutoff);
    setEdge(edge);
    part.Dissolve.Cancel();
    part.Dissolve = Tween::Value(renderer, edge, 0, DISSOLVE_SECONDS, setEdge).SetDelay(delay);
}

void BuildShaderAnimation::PlaySizeAnimation(RendererComponents& part, float delay) {
    const auto restoreSize = [&part] { part.Renderer->Transform().SetLocalScale(part.InitialSize); };
    part.SizeAnimDescription.Cancel();
    // A cancelled tween can leave the scale halfway. Starting from the initial size, and aiming at
    // 1.2 times that size, keeps repeated punches from adding up.
    restoreSize();
    part.SizeAnimDescription = Tween::Scale(part.Renderer, part.InitialSize * PUNCH_SCALE, PUNCH_SECONDS)
                                   .SetDelay(delay)
                                   .SetEase(_settings->BuildSizeCurve())
                                   .OnComplete(this, restoreSize);
}

void BuildShaderAnimation::PlayCompleteAnimation(RendererComponents& part, float delay) {
    // Measured from the renderer's place in its parent, so that it lands there even if the parent is hopping too.
    const auto lift = [renderer = part.Renderer, rest = part.InitialPosition](float height) {
        Engine::Transform& pose = renderer->Transform();
        pose.SetLocalPosition(rest);
        // At height 0 the local rest position stays exactly as set, without a round trip through
        // world space.
        if (height != 0)
            pose.SetPosition(pose.Position() + Vec3(0, height, 0));
    };
    // The own materials return after the hop, until which the renderer keeps its build materials
    // with the raised cut.
    const auto land = [this, &part] {
        SetCompleteMaterial(part);
        PlayCompleteParticle(part);
    };
    const Ref<MeshRenderer>& owner = part.Renderer;
    // After the delay the hop takes 0.5 + 0.2 + 0.1 = 0.8 seconds, so with the longest delay a
    // part is finished after 1 second.
    part.Bounce = Tween::Sequence(owner)
                      .AppendWait(delay)
                      .Append(Tween::Value(owner, 0, BOUNCE_HEIGHT, BOUNCE_RISE_SECONDS, lift).SetEase(Ease::OutCubic))
                      .AppendWait(BOUNCE_HOLD_SECONDS)
                      .Append(Tween::Value(owner, BOUNCE_HEIGHT, 0, BOUNCE_FALL_SECONDS, lift).SetEase(Ease::InCirc))
                      .OnComplete(this, land);
}

void BuildShaderAnimation::SetCompleteMaterial(RendererComponents& part) {
    part.Renderer->SetEnabled(true);
    part.Renderer->SetMaterials(part.Materials);
}

void BuildShaderAnimation::PlayCompleteParticle(RendererComponents& part) {
    PlayAt(*part.CompleteParticle, CalculateCompletionPoint(*part.Renderer));
}

// A completion that is still playing must not finish an item whose progress has just been taken back.
void BuildShaderAnimation::StopAnimations(RendererComponents& part) {
    // Size and place are put back just for running tweens, and this is asked before the loop below
    // cancels them.
    if (part.SizeAnimDescription.IsRunning())
        part.Renderer->Transform().SetLocalScale(part.InitialSize);
    if (part.Bounce.IsRunning())
        part.Renderer->Transform().SetLocalPosition(part.InitialPosition);
    for (const Tween& tween : {part.SizeAnimDescription, part.Dissolve, part.Bounce})
        tween.Cancel();
    part.FinishedPlayed = false;
}

} // namespace QuillmereGames::Fernhollow::Building
