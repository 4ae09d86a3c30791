/*
 * Declares a component that keeps buttons by build set type and opens the matching vehicle model
 * on a press.
 */
#pragma once

#include "engine/scene/Component.h"
#include "model/design/BuildSetType.h"

#include <map>

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Prefab;
class SizeFitter;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::Data {
class VehicleModel;
}

namespace QuillmereGames::Fernhollow::DevTools {

/// A button for each vehicle but the first island's, which opens that vehicle.
class DebugOpenTank : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugOpenTank>& fields);

private:
    void OnEnable() override;

    Engine::Button& MakeButton(const std::shared_ptr<Data::VehicleModel>& model);
    void Open(Data::VehicleModel& model);

    std::shared_ptr<Engine::Prefab> _buttonPrefab;
    Engine::Ref<Engine::SizeFitter> _contentSizeFitter;
    // Outlives a single `OnEnable`, so that a later one finds the earlier buttons instead of
    // adding them twice. `ISLAND1` is skipped before the lookup there and gets no entry.
    std::map<Gameplay::BuildSetType, Engine::Ref<Engine::Button>> generatedButtons;
};

} // namespace QuillmereGames::Fernhollow::DevTools
