/*
 * Start returns nothing to wait on, so it launches a task that lets one frame pass and then
 * initializes the offers manager.
 */
#include "liveops/offers/OffersActivator.h"

#include "engine/scene/Fields.h"
#include "liveops/offers/OffersManager.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(OffersActivator);

void OffersActivator::Start() {
    Activate().Forget();
}

Engine::Task<> OffersActivator::Activate() {
    co_await Engine::NextFrame();
    Engine::Ref(Offers::OffersManager::Instance())->Initialize();
}

} // namespace QuillmereGames::Fernhollow
