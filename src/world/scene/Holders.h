#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {

/// An authored list of materials that passes for the list itself.
struct MaterialsContainer {
    static void Describe(Engine::Fields<MaterialsContainer>& fields);

    MaterialsContainer(Engine::MaterialList materials = {}) : materials(std::move(materials)) {}
    operator const Engine::MaterialList&() const { return materials; }

    Engine::MaterialList materials;
};

/// Names objects and does nothing with them, so that the load fails if one goes missing.
class ForceReference : public Engine::Component {
public:
    static void Describe(Engine::Fields<ForceReference>& fields);

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _references;
};

/// Something to bind a validated crystal purchase to, where nothing is to be shown for it.
class DiamondContainer : public Engine::Component {
public:
    static void Describe(Engine::Fields<DiamondContainer>& fields);

    void CrystalPurchaseValidated(const Engine::Ref<Engine::SceneObject>& /*from*/) {}
};

} // namespace QuillmereGames::Fernhollow
