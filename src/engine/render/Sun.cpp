/*
 * Offers the world's light while enabled, by joining and leaving the list of live suns. `Light`
 * reads the transform afresh on each call, so a turned sun shows at once.
 */
#include "engine/render/Sun.h"

#include "engine/render/LiveList.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(Sun);

void Sun::Describe(Fields<Sun>& fields) {
    FIELDS(_color, _skyColor, _groundColor, _shadowRadius);
}

Sunlight Sun::Light() const {
    return {Transform().Forward(), _color, _skyColor, _groundColor, Transform().Position(), _shadowRadius};
}

void Sun::OnEnable() {
    LiveList<Sun>::Add(*this);
}

void Sun::OnDisable() {
    LiveList<Sun>::Remove(*this);
}

} // namespace QuillmereGames::Fernhollow::Engine
