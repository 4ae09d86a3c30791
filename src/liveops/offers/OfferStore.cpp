/*
 * Reads the offer catalogue and reads and writes each user's offer history in the cloud. Every
 * write waits for the one before it through lastWrite, and a read of a history first waits for the
 * latest write, so it sees what the game has just saved.
 */
#include "liveops/offers/OfferStore.h"

#include "foundations/Logger.h"
#include "liveops/offers/OfferHistoryModel.h"
#include "liveops/offers/OfferListModel.h"
#include "services/auth/AccountDeletion.h"
#include "services/database/DatabaseManager.h"

namespace QuillmereGames::Fernhollow::Offers {

using Database::DatabaseManager;
using Database::DatabaseSettings;

namespace {

DatabaseSettings HistoryOf(const std::string& user) {
    return DatabaseSettings("users/" + user + "/offer_history");
}

} // namespace

Engine::Task<OfferList> OfferStore::ReadCatalogue() {
    auto model =
        co_await DatabaseManager::DefaultDatabase().FetchQuietly<OfferListModel>(DatabaseSettings("offers_v3/offers"));
    co_return co_await model.ToData({});
}

// The arguments are copies, because the coroutine still needs them after it has waited.
Engine::Task<std::optional<OfferHistory>> OfferStore::ReadHistory(std::string user, OfferList list) {
    co_await lastWrite;
    try {
        auto model = co_await DatabaseManager::DefaultDatabase().FetchQuietly<OfferHistoryModel>(HistoryOf(user));
        co_return co_await model.ToData(list);
    } catch (const Database::MissingNodeError&) {
        // Only a missing node means a user without a history. Other errors reach the caller, who
        // would otherwise take a failed read for a new user and overwrite the stored history.
        co_return std::nullopt;
    }
}

// The model is filled before the method returns, so later changes to the history do not alter a
// write that is still waiting its turn.
void OfferStore::WriteHistory(const std::string& user, const OfferHistory& history) {
    OfferHistoryModel model;
    model.FromData(history).Result();
    lastWrite = WriteAfter(lastWrite, user, std::move(model));
}

Engine::Task<> OfferStore::WriteAfter(Engine::Task<> previous, std::string user, OfferHistoryModel model) {
    co_await previous;
    // It would bring back the node of an account that is being deleted.
    if (Authentication::AccountDeletion::IsNoted(user))
        co_return;
    try {
        co_await DatabaseManager::DefaultDatabase().Set(model, HistoryOf(user));
        Logger::LogOnMainThread("[OFFERS MANAGER] User history saved");
    } catch (const std::exception&) {
        // The error ends here, because the next write awaits this task and would fail along with
        // it.
        Logger::LogExceptionOnMainThread(std::current_exception(), "[OFFERS MANAGER] Error saving history.");
    }
}

} // namespace QuillmereGames::Fernhollow::Offers
