#pragma once

#include "engine/async/Task.h"
#include "platform/Store.h"

namespace QuillmereGames::Fernhollow::Platform {

/// Sells the products of content/backend/products.yaml through a dialog, for nothing. It remembers the permanent ones
/// on the device and restores them at every start.
class LocalStore : public Store {
public:
    void Initialize() override;
    const std::vector<Product>& Products() const override { return products; }
    void StartPurchase(const std::string& productId) override { Sell(productId).Forget(); }

private:
    Engine::Task<> Sell(std::string productId);

    std::vector<Product> products;
};

} // namespace QuillmereGames::Fernhollow::Platform
