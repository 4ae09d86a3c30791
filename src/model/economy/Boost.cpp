/*
 * Lists a boost's icon, multiplier and duration for the engine; its currency is set by
 * `BoostCollection::Init` instead.
 */
#include "model/economy/Boost.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Boosts {

void Boost::Describe(Engine::Fields<Boost>& fields) {
    FIELDS(_icon, _multiplier, _duration);
}

} // namespace QuillmereGames::Fernhollow::Boosts
