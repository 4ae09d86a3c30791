#pragma once

#include "engine/scene/Component.h"
#include "platform/Store.h"

namespace QuillmereGames::Fernhollow::Purchasing {

/// Applies one permanent product, when it is bought and every time the store restores it.
class PermanentPurchaseHandler : public Engine::Component {
public:
    static void Describe(Engine::Fields<PermanentPurchaseHandler>& fields);

    const std::string& ProductId() const { return _productId; }
    virtual Engine::Task<> HandlePurchasedProduct(Platform::Product purchase) = 0;

private:
    std::string _productId;
};

} // namespace QuillmereGames::Fernhollow::Purchasing
