/*
 * Runs one chain of steps: it downloads the construction settings, completes the design with them,
 * initialises the runtime data and the two currency controllers, and then sets the crystals. A
 * step that throws ends the chain.
 */
#include "devtools/DebugRemoteSave.h"

#include "engine/scene/Fields.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/state/RuntimeData.h"
#include "platform/Settings.h"
#include "services/download/ConstructionDownloader.h"

namespace QuillmereGames::Fernhollow::DevTools {

COMPONENT(DebugRemoteSave);

Engine::Task<> DebugRemoteSave::Run() {
    const std::string address = Platform::Setting("constructionJsonUrl");
    const auto settings = co_await Initialization::ConstructionDownloader::DownloadFrom(address);
    settings.CompleteDesign();
    co_await Runtime::RuntimeData::Instance().Init();
    co_await Currencies::CrystalsController::Instance().Init();
    co_await Currencies::CurrencyController::Instance().Init();
    // Comes after the awaited `Init` calls, so that their work cannot replace the amount.
    Currencies::CrystalsController::Instance().SetCrystals(STARTING_CRYSTALS);
}

} // namespace QuillmereGames::Fernhollow::DevTools
