#pragma once

#include "engine/scene/Event.h"

#include <string>

namespace QuillmereGames::Fernhollow::Platform {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct Product {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::string title;
    std::string localizedPrice;
};

/// The store's billing, with the game's product catalogue. The events arrive later, on the main thread.
class Store {
public:
    virtual ~Store() = default;

    /// Ends in `Initialized` or `InitializeFailed`. Permanent products bought earlier are then delivered again.
    virtual void Initialize() = 0;
    virtual const std::vector<Product>& Products() const = 0;

    /// Ends in `Delivered` or `PurchaseFailed`. A purchase counts as finished once `Delivered` has returned.
    virtual void StartPurchase(const std::string& productId) = 0;

    Engine::Event<> Initialized;
    Engine::Event<const std::string& /*reason*/> InitializeFailed;
    Engine::Event<const Product&> Delivered;
    Engine::Event<const std::string& /*productId*/, const std::string& /*reason*/> PurchaseFailed;
};

} // namespace QuillmereGames::Fernhollow::Platform
