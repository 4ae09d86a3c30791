/*
 * Turns the purchase into a flag in the runtime data, which the check for timed interstitials
 * reads.
 */
#include "services/ads/AdsRemovePurchaseHandler.h"

#include "engine/scene/Fields.h"
#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::Advertisement {

COMPONENT(AdsRemovePurchaseHandler);

Engine::Task<> AdsRemovePurchaseHandler::HandlePurchasedProduct(Platform::Product) {
    // The flag is set only on initialized data.
    co_await Engine::WaitUntil([] { return Runtime::RuntimeData::Instance().Initialized(); });
    Runtime::RuntimeData::Instance().Purchases().RemoveAdsPurchased = true;
}

} // namespace QuillmereGames::Fernhollow::Advertisement
