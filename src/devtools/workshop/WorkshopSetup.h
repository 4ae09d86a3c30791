#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow {
class UIIncreaseOfflineEarningsItem;
class UIIncreaseOfflineTimeItem;
class UILoadingPanel;
class UIOfflineEarnings;
class UIPopup;
} // namespace QuillmereGames::Fernhollow

namespace QuillmereGames::Fernhollow::DevTools {

/// Brings the older windows to life, as nothing in the game does. `DebugRemoteSave` loads the design and the save;
/// this starts the services that the windows use, initialises them, and grants what they only announce.
class WorkshopSetup : public Engine::Component {
public:
    static void Describe(Engine::Fields<WorkshopSetup>& fields);

    void PayTimeWarp(int seconds);
    void RaiseOfflineTime();
    void RaiseOfflineRate();
    void OpenOfflineEarnings();
    void ShowMessage(const std::string& message);

    /// The design, the save and the services are there, and the windows are initialised.
    Engine::Event<> OnReady;

private:
    void Start() override { Run().Forget(); }
    Engine::Task<> Run();
    static Engine::Task<> StartServices();
    void InitWindows();
    void SupplyNextLevels();

    Engine::Ref<UILoadingPanel> _loadingPanel;
    Engine::Ref<UIPopup> _popup;
    Engine::Ref<UIOfflineEarnings> _offlineEarnings;
    Engine::Ref<UIIncreaseOfflineTimeItem> _offlineTimeRow;
    Engine::Ref<UIIncreaseOfflineEarningsItem> _offlineRateRow;
    int _leastIncome = 0; ///< Per second. The workshop has no island, and a time warp of nothing shows nothing.
};

} // namespace QuillmereGames::Fernhollow::DevTools
