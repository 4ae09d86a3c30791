#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Prefab;
}

namespace QuillmereGames::Fernhollow {

/// Creates copies of a prefab as its children.
class SimpleEmitObject : public Engine::Component {
public:
    static void Describe(Engine::Fields<SimpleEmitObject>& fields);

    /// `position` is in the world, or else relative to the emitter.
    void EmitInstance(Engine::Vec3 position, bool worldPosition);
    void EmitInstance() { EmitInstance(Engine::Vec3(0), false); }

private:
    std::shared_ptr<Engine::Prefab> _instancePrefab;
};

} // namespace QuillmereGames::Fernhollow
