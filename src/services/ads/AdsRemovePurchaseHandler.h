#pragma once

#include "services/purchases/PermanentPurchaseHandler.h"

namespace QuillmereGames::Fernhollow::Advertisement {

/// Marks the removal of interstitials in the saved game.
class AdsRemovePurchaseHandler : public Purchasing::PermanentPurchaseHandler {
public:
    Engine::Task<> HandlePurchasedProduct(Platform::Product purchase) override;
};

} // namespace QuillmereGames::Fernhollow::Advertisement
