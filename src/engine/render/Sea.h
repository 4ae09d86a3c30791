#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

class MeshRenderer;

/// Tells the water on its object's renderer where the shore is, for shallows and foam. The shore is wherever the
/// `shores` cross the object's height; the material gets the distance to it as "_ShoreMap", and as "_ShoreArea" the
/// corner of that map, its side and the distance that white stands for.
class Sea : public Component {
public:
    static void Describe(Fields<Sea>& fields);

private:
    void Awake() override;

    std::vector<Ref<MeshRenderer>> _shores;
};

} // namespace QuillmereGames::Fernhollow::Engine
