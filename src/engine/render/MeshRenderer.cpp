/*
 * Joins a model with a list of materials and hands them out as a `Drawable`. `OnLoaded` turns the
 * one authored material, or the default, into the list; while enabled, the component stands in
 * `LiveList`. `_material` keeps the first material as given, while the front of `materials` may
 * become a private copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/LiveList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    FIELDS(_model, _material, _castsShadow);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!_model || _model->LocalBounds().Empty())
        return {Transform().Position(), Transform().Position()};
    return _model->LocalBounds().Transformed(Transform().WorldMatrix());
}

void MeshRenderer::SetMaterials(MaterialList value) {
    materials = std::move(value);
    // A copy made by `OwnMaterial` goes with the old list, so its next call makes a new one.
    _material = materials.empty() ? nullptr : materials.front();
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
    if (!_material)
        throw NullReferenceError(Object().Path() + " has no material.");
    return _material;
}

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial() {
    // Equal pointers mean that no copy has been made yet; later calls find them different and
    // return the same copy.
    if (const auto& shared = SharedMaterial(); materials.front() == shared)
        materials.front() = std::make_shared<Material>(*shared);
    return materials.front();
}

Drawable MeshRenderer::ToDrawable() const {
    return {_model, materials, Transform().WorldMatrix(), _castsShadow};
}

void MeshRenderer::OnLoaded() {
    SetMaterials({_material ? _material : Material::FromFile("materials/lit.yaml")});
}

void MeshRenderer::OnEnable() {
    LiveList<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    LiveList<MeshRenderer>::Remove(*this);
}

} // namespace QuillmereGames::Fernhollow::Engine
