#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

/// Shows a model at its object's place. Without an authored material it uses the plain sunlit one.
class MeshRenderer : public Component {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const std::shared_ptr<const Mesh>& Model() const { return _model; }

    /// Also while the object is inactive. Without a model it is the object's position.
    Bounds WorldBounds() const;

    /// The model is drawn once with each.
    const MaterialList& Materials() const { return materials; }
    void SetMaterials(MaterialList value);

    /// The first material as it was given, which other renderers may be using too.
    const std::shared_ptr<Material>& SharedMaterial() const;
    /// A copy of that which only this renderer uses, from the first call on.
    const std::shared_ptr<Material>& OwnMaterial();

    Drawable ToDrawable() const;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<const Mesh> _model;
    std::shared_ptr<Material> _material;
    bool _castsShadow = true;
    MaterialList materials;
};

} // namespace QuillmereGames::Fernhollow::Engine
