/*
 * Fills its object with buttons that mark vehicles as open. Whenever the component is enabled, it
 * walks the manager's models, creates the buttons that are still missing and refreshes which ones
 * can be pressed. A press sets the model's flag and disables its button.
 */
#include "devtools/DebugOpenTank.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "world/scene/vehicles/VehicleModelsManager.h"

namespace QuillmereGames::Fernhollow::DevTools {

COMPONENT(DebugOpenTank);

void DebugOpenTank::Describe(Engine::Fields<DebugOpenTank>& fields) {
    FIELDS(_buttonPrefab, _contentSizeFitter);
}

void DebugOpenTank::OnEnable() {
    const Engine::Ref<Data::VehicleModelsManager> vehicles = Data::VehicleModelsManager::Instance();
    for (const auto& [type, model] : vehicles->VehicleModels()) {
        if (type == Gameplay::BuildSetType::ISLAND1)
            continue;
        // Indexing adds an empty entry for a new type, and the reference lets the assignment below
        // fill that entry, so enabling again reuses the button.
        Engine::Ref<Engine::Button>& button = generatedButtons[type];
        if (!button)
            button = MakeButton(model);
        button->SetInteractable(!model->IsOpen);
    }
    Engine::Layout::Invalidate(_contentSizeFitter->Object());
}

Engine::Button& DebugOpenTank::MakeButton(const std::shared_ptr<Data::VehicleModel>& model) {
    auto& button = _buttonPrefab->Instantiate<Engine::Button>(Object());
    if (auto* caption = button.Object().GetInChildren<Engine::Label>(Engine::Search::IncludeInactive))
        caption->SetText("");
    button.Object().SetActive(true);
    // The listener holds its own shared pointer, which keeps the model alive until a press needs
    // it.
    button.OnClick.AddListener(this, [this, model] { Open(*model); });
    return button;
}

void DebugOpenTank::Open(Data::VehicleModel& model) {
    model.IsOpen = true;
    if (const auto& button = generatedButtons[model.BuildSetType()])
        button->SetInteractable(false);
}

} // namespace QuillmereGames::Fernhollow::DevTools
