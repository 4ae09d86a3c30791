#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

class Material;

/// The material that fills the picture behind everything else.
class Sky : public Component {
public:
    static void Describe(Fields<Sky>& fields);

    /// The scene's sky: of several, the one loaded last that is active. Null when there is none.
    static Sky* Current();

    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

private:
    void OnLoaded() override;

    std::shared_ptr<Material> _material;
};

} // namespace QuillmereGames::Fernhollow::Engine
