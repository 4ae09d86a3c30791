/*
 * Offers the products of a catalogue document and reports each outcome through the events of its
 * base class. Initialize loads the products and posts a job that raises either InitializeFailed or
 * Initialized, the latter followed by Delivered for what the player already owns. Sell asks
 * through a dialog and ends in Delivered or PurchaseFailed.
 */
#include "platform/local/LocalStore.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Content.h"
#include "engine/scene/Reader.h"
#include "platform/Preferences.h"
#include "platform/local/Outages.h"
#include "platform/local/ServiceDialog.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Platform {

namespace {
std::string OwnershipKey(const Product& product) {
    return "local_store_owns_" + product.id;
}

std::vector<Product> ReadCatalogue() {
    std::vector<Product> products;
    const Engine::Node catalogue = Engine::Content::Current().Document("backend/products.yaml");
    for (const auto& [id, entry] : catalogue.Entries())
        products.push_back({id.Text(), Engine::Read<ProductKind>(entry.Require("kind")), entry.Require("title").Text(),
                            entry.Require("price").Text()});
    return products;
}
} // namespace

void LocalStore::Initialize() {
    // Filled before the job is posted, so that handlers of Initialized find the products there.
    products = ReadCatalogue();
    Engine::Scheduler::Post([this] {
        if (Outages::IsDown(Outage::Store))
            return InitializeFailed.Invoke("PurchasingUnavailable");
        Initialized.Invoke();
        for (const Product& product : products)
            if (Engine::Service<Preferences>().GetInt(OwnershipKey(product)) != 0)
                Delivered.Invoke(product);
    });
}

Engine::Task<> LocalStore::Sell(std::string productId) {
    const auto found = std::ranges::find(products, productId, &Product::id);
    if (found == products.end() || Outages::IsDown(Outage::Store)) {
        const std::string reason = found == products.end() ? "ProductUnavailable" : "PurchasingUnavailable";
        // The wait lets StartPurchase return to its caller before the failure is raised.
        co_await Engine::NextFrame();
        co_return PurchaseFailed.Invoke(productId, reason);
    }

    // A copy, because `found` points into `products`, which another Initialize could replace while
    // the dialog is open.
    const Product product = *found;
    auto& dialog = ServiceDialog::Open("prefabs/platform/StoreDialog.yaml");
    dialog.SetTexts(product.title, product.localizedPrice);
    if (!co_await dialog.Outcome())
        co_return PurchaseFailed.Invoke(productId, "UserCancelled");
    // The outage may have begun while the player was deciding.
    if (Outages::IsDown(Outage::Store))
        co_return PurchaseFailed.Invoke(productId, "PaymentDeclined");

    // Noted before Delivered runs its handlers. Other kinds leave no record, so a later start does
    // not deliver them again.
    if (product.kind == ProductKind::NonConsumable)
        Engine::Service<Preferences>().SetInt(OwnershipKey(product), 1);
    Delivered.Invoke(product);
}

} // namespace QuillmereGames::Fernhollow::Platform
