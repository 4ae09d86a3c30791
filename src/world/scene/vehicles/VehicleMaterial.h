#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "model/design/BuildSetType.h"

namespace QuillmereGames::Fernhollow::Data {
class VehiclePartModel;
}

namespace QuillmereGames::Fernhollow::Engine {
class Sprite;
}

namespace QuillmereGames::Fernhollow::Vehicles {

/// Stands on the mesh of one vehicle part and reveals it as the part is built. Its properties are those of the part
/// shader, on the renderer's own copy of the material.
class VehicleMaterial : public Engine::Component {
public:
    using Texture = std::shared_ptr<Engine::Texture>;

    static constexpr std::string_view SHADER_NAME = "Quillmere Games/Vehicle Part";

    static void Describe(Engine::Fields<VehicleMaterial>& fields);

    /// The id of its part.
    int Id() const { return _id; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return _icon; }
    Gameplay::BuildSetType Type() const { return _type; }

    void ResetProgress();
    /// Without a part there is nothing built to show.
    void UpdateProgress();
    void UpdateProgressWithAnimation();

    Texture MainTexture() const { return Material().GetTexture("_TextureMain"); }
    void SetMainTexture(const Texture& value) { Material().SetTexture("_TextureMain", value); }
    Texture DetailTexture() const { return Material().GetTexture("_TextureDetails"); }
    void SetDetailTexture(const Texture& value) { Material().SetTexture("_TextureDetails", value); }
    Texture NormalMapTexture() const { return Material().GetTexture("_TextureNormal"); }
    void SetNormalMapTexture(const Texture& value) { Material().SetTexture("_TextureNormal", value); }
    Texture NoiseTexture() const { return Material().GetTexture("_TextureNoise"); }
    void SetNoiseTexture(const Texture& value) { Material().SetTexture("_TextureNoise", value); }
    float SmoothnessMultiplier() const { return Material().GetFloat("_SmoothnessMultiplier"); }
    void SetSmoothnessMultiplier(float value) { Material().SetFloat("_SmoothnessMultiplier", value); }

    Texture CamouflageTexture() const { return Material().GetTexture("_TextureCamouflage"); }
    void SetCamouflageTexture(const Texture& value) { Material().SetTexture("_TextureCamouflage", value); }
    float CamouflageSize() const { return Material().GetFloat("_CamouflageSize"); }
    void SetCamouflageSize(float value) { Material().SetFloat("_CamouflageSize", value); }
    bool CamouflageEnabled() const { return Material().GetInt("_CamouflageToggle") == 1; }
    void SetCamouflageEnabled(bool value) { Material().SetInt("_CamouflageToggle", value ? 1 : 0); }

    /// At 0 the renderer is switched off.
    float BuildProgress() const { return Material().GetFloat("_ProgressAmount"); }
    void SetBuildProgress(float value);
    float BuildTransitionSize() const { return Material().GetFloat("_ProgressTransitionSize"); }
    void SetBuildTransitionSize(float value) { Material().SetFloat("_ProgressTransitionSize", value); }
    float GlowStrength() const { return Material().GetFloat("_ProgressGlowStrength"); }
    void SetGlowStrength(float value) { Material().SetFloat("_ProgressGlowStrength", value); }
    Engine::Color GlowColor() const { return Material().GetColor("_ProgressGlowColor"); }
    void SetGlowColor(Engine::Color value) { Material().SetColor("_ProgressGlowColor", value); }
    /// In degrees: how the direction of building is turned from straight up.
    Engine::Vec3 BuildRotation() const;
    void SetBuildRotation(Engine::Vec3 degrees);
    /// The box that the reveal sweeps through, in the mesh's own space.
    Engine::Vec3 BoundsCenter() const { return Material().GetVector("_ProgressBoundCenter"); }
    void SetBoundsCenter(Engine::Vec3 value) { Material().SetVector("_ProgressBoundCenter", {value, 0}); }
    Engine::Vec3 BoundsExtends() const { return Material().GetVector("_ProgressBoundExtents"); }
    void SetBoundsExtends(Engine::Vec3 value) { Material().SetVector("_ProgressBoundExtents", {value, 0}); }

    std::shared_ptr<Data::VehiclePartModel> Model;

private:
    void OnApplicationQuit() override { SetBuildProgress(1); }
    Engine::Material& Material() const;
    Engine::Routine FadeGlow();

    int _id = 0;
    std::shared_ptr<Engine::Sprite> _icon;
    Gameplay::BuildSetType _type = Gameplay::BuildSetType::ISLAND1;

    Engine::RoutineHandle glowFade;
};

} // namespace QuillmereGames::Fernhollow::Vehicles
