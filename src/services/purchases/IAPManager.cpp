/*
 * Turns the store's events into tasks that can be awaited. Init and Buy each set up a completion
 * source, start the store's work and wait, and the event listeners settle that source with a
 * result or an error. Pending purchases are kept by product id, so a delivery finds the Buy that
 * waits for it. A consumable delivered with no Buy waiting is counted in the preferences until it
 * is claimed. Awake must have connected the listeners before Init or Buy runs, or nothing would
 * settle their tasks.
 */
#include "services/purchases/IAPManager.h"

#include "engine/scene/Fields.h"
#include "foundations/Logger.h"
#include "foundations/SaturatingAdd.h"
#include "model/state/RuntimeData.h"
#include "platform/Preferences.h"
#include "services/purchases/GamingServicesInitializer.h"
#include "services/purchases/PermanentPurchaseHandler.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Purchasing {

using Engine::CompletionSource;
using Engine::Log;
using Engine::Task;

namespace {

Platform::Store& Store() {
    return Engine::Service<Platform::Store>();
}

void LogAlreadySettled(const std::string& what, const CompletionSource<>& source) {
    Log::Error(what + ", but task was already set as " + source.Status());
}

// The first outcome of a source stands. A failure that comes after it changes nothing and goes to
// the log.
void Fail(const CompletionSource<>& source, const std::string& message) {
    if (!source.SetException(Engine::Error(message)))
        LogAlreadySettled(message, source);
}

/// Gives false, and changes nothing, when the count would fall below zero.
bool ChangeKeptPurchases(const std::string& productId, int change) {
    auto& preferences = Engine::Service<Platform::Preferences>();
    const std::string key = "kept_purchases_" + productId;
    // With one purchase kept, a claim gives 1 - 1 = 0, which is stored, and succeeds. The next
    // gives 0 - 1 = -1, which is not stored, and fails.
    const int count = preferences.GetInt(key) + change;
    if (count >= 0)
        preferences.SetInt(key, count);
    return count >= 0;
}

} // namespace

COMPONENT(IAPManager);

void IAPManager::Describe(Engine::Fields<IAPManager>& fields) {
    FIELDS(_permanentPurchaseHandlers);
}

void IAPManager::Awake() {
    Store().Initialized.AddListener(this, &IAPManager::OnInitialized);
    Store().InitializeFailed.AddListener(this, &IAPManager::OnInitializeFailed);
    Store().Delivered.AddListener(this, &IAPManager::ProcessPurchase);
    Store().PurchaseFailed.AddListener(this, &IAPManager::OnPurchaseFailed);
}

Task<> IAPManager::Init() {
    if (initialized) {
        Log::Warning("IAPManager Init called twice. Ignoring second call.");
        co_return;
    }
    co_await Engine::WaitUntil(Initialization::GamingServicesInitializer::Initialized);
    // A failed attempt leaves the old source settled, so every attempt needs a new one. It must be
    // in place before the store starts, because the answer may come during that call.
    initCompletion = {};
    Store().Initialize();
    // Throws when the store reports a failure; `initialized` then stays false and Init may be
    // called again.
    co_await initCompletion.GetTask();
    initialized = true;
}

void IAPManager::OnInitialized() {
    const std::string message = "IAP Manager Initialization Successful";
    if (initCompletion.SetResult())
        Log::Info(message);
    else
        LogAlreadySettled(message, initCompletion);
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    Fail(initCompletion, "IAP Manager Initialization Failed. Reason: " + reason);
}

const Platform::Product* IAPManager::GetProduct(const std::string& id) const {
    const auto& products = Store().Products();
    const auto found = std::ranges::find(products, id, &Platform::Product::id);
    return initialized && found != products.end() ? &*found : nullptr;
}

Task<> IAPManager::Buy(std::string productId) {
    if (!initialized)
        throw Engine::InvalidOperationError("IAPManager not initialized.");
    Log::Info("Purchase processing: " + productId + ". Purchasing start");

    // Registered before the store is asked, so that even an immediate delivery finds it. A second
    // Buy of the same product throws here, before the clean-up below exists, and so leaves the
    // first one's entry alone.
    const Task<> purchase = CreatePurchaseTaskCompletion(productId).GetTask();
    // Runs on success and on failure alike. An entry left behind would make every later Buy of
    // this product throw.
    const Engine::Finally done([&] { DestroyPurchaseTaskCompletion(productId); });
    Store().StartPurchase(productId);
    co_await purchase;
}

bool IAPManager::ClaimKeptPurchase(const std::string& productId) {
    return ChangeKeptPurchases(productId, -1);
}

void IAPManager::ProcessPurchase(const Platform::Product& purchase) {
    // Nobody awaits this task, so FinalizePurchase has to pass on or log its own errors.
    FinalizePurchase(purchase).Forget();
}

void IAPManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    // A failure for a product that no Buy is waiting for is dropped without a log entry.
    if (const auto completion = GetPurchaseTaskCompletion(productId))
        Fail(*completion, "Purchase failed. Reason: " + reason);
}

// Takes the product by value, because the coroutine may still need it after the event's reference
// has ended.
Task<> IAPManager::FinalizePurchase(Platform::Product purchase) {
    Log::Info("Purchase processing: " + purchase.id + ". Finalizing purchase.");
    // Looked up once, before any wait: whether a Buy was waiting at delivery decides the whole
    // course, even if its entry is erased while the handler works.
    const auto completion = GetPurchaseTaskCompletion(purchase.id);
    try {
        if (purchase.kind == Platform::ProductKind::NonConsumable)
            co_await HandlerOf(purchase.id).HandlePurchasedProduct(purchase);

        if (completion) {
            // Raised before the result is set, so that a Buy resuming at once already sees the new
            // count. Restored and kept purchases are not counted here.
            int& count = Runtime::RuntimeData::Instance().Purchases().PurchasesCount;
            count = SaturatingAdd(count, 1);
            if (!completion->SetResult())
                LogAlreadySettled("Purchase successful", *completion);
        } else if (purchase.kind == Platform::ProductKind::Consumable) {
            // Stored before the event is raised, so a listener can claim the purchase straight
            // away. A permanent product with no Buy waiting needs nothing more, since its handler
            // has already run.
            ChangeKeptPurchases(purchase.id, 1);
            PurchaseKept.Invoke();
        }
    } catch (...) {
        if (!completion)
            Logger::LogExceptionOnMainThread(std::current_exception(), "Purchase restore failed to finalize.");
        else if (!completion->SetException(std::current_exception()))
            LogAlreadySettled("Purchase failed to finalize", *completion);
    }
}

// Empty entries in the list are skipped, and the first handler with a matching id wins.
PermanentPurchaseHandler& IAPManager::HandlerOf(const std::string& productId) const {
    for (const auto& handler : _permanentPurchaseHandlers)
        if (handler && handler->ProductId() == productId)
            return *handler;
    throw Engine::NullReferenceError(
        "Permanent purchases MUST have a handler. Otherwise restoring purchases does not work.");
}

CompletionSource<> IAPManager::CreatePurchaseTaskCompletion(const std::string& productId) {
    // `try_emplace` leaves an existing entry untouched. Different products may be pending side by
    // side, but each of them just once.
    const auto [entry, added] = pendingPurchases.try_emplace(productId);
    if (!added)
        throw Engine::InvalidOperationError("Product " + productId + " purchase already started.");
    return entry->second;
}

std::optional<CompletionSource<>> IAPManager::GetPurchaseTaskCompletion(const std::string& productId) const {
    const auto found = pendingPurchases.find(productId);
    return found == pendingPurchases.end() ? std::nullopt : std::optional(found->second);
}

void IAPManager::DestroyPurchaseTaskCompletion(const std::string& productId) {
    pendingPurchases.erase(productId);
}

} // namespace QuillmereGames::Fernhollow::Purchasing
