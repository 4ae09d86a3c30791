#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Drawable.h"
#include "world/building/BuildAnimation.h"

namespace QuillmereGames::Fernhollow::Engine {
class MeshRenderer;
class ParticleSystem;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::Building {

class BuildShaderAnimationSettings;

/// Builds an item behind a rising cut. Each of its renderers is hidden, then drawn with the build material up to the
/// cut, and at last hops and gets its own materials back.
class BuildShaderAnimation : public BuildAnimation {
public:
    static constexpr std::string_view MATERIAL_MAIN = "_MainTex";
    static constexpr std::string_view MATERIAL_CUTOFF = "_Cutoff";
    static constexpr std::string_view MATERIAL_EDGE_WIDTH = "_EdgeWidth";
    static constexpr std::string_view MATERIAL_NORMAL_MAP = "_NormalMap";
    static constexpr std::string_view MATERIAL_EMISSION_MAP = "_EmissionMap";
    static constexpr std::string_view MATERIAL_EMISSION_COLOR = "_EmissionColor";

    static void Describe(Engine::Fields<BuildShaderAnimation>& fields);

    void SetProgress(float normalized) override;
    void UpdateProgress(float normalized) override;

private:
    struct RendererComponents {
        Engine::Ref<Engine::MeshRenderer> Renderer;
        Engine::MaterialList Materials;
        Engine::Vec3 InitialSize;
        Engine::Vec3 InitialPosition;
        bool FinishedPlayed = false;
        Engine::Ref<Engine::ParticleSystem> BuildParticle, CompleteParticle;
        Engine::Tween SizeAnimDescription, Dissolve, Bounce;
    };

    void OnLoaded() override;
    void Awake() override;
    std::shared_ptr<Engine::Texture> PictureOfModel() override;

    void SelectRenderersFromChildren(const Engine::SceneObject& object);
    void Prepare();
    void ShowSmoke(bool shown) const;
    float CalculateCutoff(float progress) const;

    void SetBuildMaterials(RendererComponents& part, float cutoff);
    void CreateParticles(RendererComponents& part);
    void AnimateProgress(RendererComponents& part, float progress);
    void PlayBuildParticles(RendererComponents& part, float cutoff);
    void PlaySizeAnimation(RendererComponents& part, float delay);
    void PlayCompleteAnimation(RendererComponents& part, float delay);
    void PlayCompleteParticle(RendererComponents& part);

    static void PlayUpgradeDissolve(RendererComponents& part, float cutoff, float edge, float delay);
    static void SetCompleteMaterial(RendererComponents& part);
    static void StopAnimations(RendererComponents& part);

    float _levelLowestPoint = 0;
    std::shared_ptr<const BuildShaderAnimationSettings> _settings;
    /// When none are authored: those among the item's active children.
    std::vector<Engine::Ref<Engine::MeshRenderer>> _meshRenderers;

    /// Filled once, so tweens may keep references into it.
    std::vector<RendererComponents> components;
    /// The item as authored, in its own space.
    std::vector<Engine::Drawable> finishedModel;
    float buildEdgeWidth = 0;
    float lowestPoint = std::numeric_limits<float>::max();
    float highestPoint = std::numeric_limits<float>::lowest();
    std::vector<Engine::Ref<Engine::SceneObject>> smoke; ///< Authored particles, which wait for the completion.
    bool prepared = false;
};

} // namespace QuillmereGames::Fernhollow::Building
