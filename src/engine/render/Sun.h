#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

/// The world's one light. It shines along its object's forward direction and casts shadows within `shadowRadius` of
/// its object. Of several, the one enabled last counts.
class Sun : public Component {
public:
    static void Describe(Fields<Sun>& fields);

    Sunlight Light() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color _color = Sunlight().color;
    Color _skyColor = Sunlight().skyColor;
    Color _groundColor = Sunlight().groundColor;
    float _shadowRadius = Sunlight().radius;
};

} // namespace QuillmereGames::Fernhollow::Engine
