#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow::Engine {
class Texture;
}

namespace QuillmereGames::Fernhollow::Vehicles {
class VehicleMaterialController;
}

namespace QuillmereGames::Fernhollow::DevTools {

/// Gives the vehicle on its object a model made of the first island's design, and builds it for nothing, so that the
/// part shader can be looked at.
class VehicleShowcase : public Engine::Component {
public:
    static void Describe(Engine::Fields<VehicleShowcase>& fields);

    /// Needs the game's design.
    void Init();
    /// Builds some of the first unfinished part; a finished vehicle starts over.
    void BuildMore();
    void ToggleCamouflage();

private:
    std::string _title;
    std::shared_ptr<Engine::Texture> _camouflage;
    int _stepsPerPart = 3;

    Engine::Ref<Vehicles::VehicleMaterialController> vehicle;
};

} // namespace QuillmereGames::Fernhollow::DevTools
