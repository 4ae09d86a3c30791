#pragma once

#include "engine/async/Waits.h"
#include "engine/base/Services.h"
#include "liveops/offers/OfferHistory.h"

namespace QuillmereGames::Fernhollow::Offers {

struct OfferHistoryModel;

/// The offers' two documents in the cloud. Requests for a history reach it one after another, so an older one never
/// replaces a newer one. It belongs to the game, so that a write in flight outlives the scene.
class OfferStore {
public:
    static OfferStore& Instance() { return Engine::GameLocal<OfferStore>(); }

    static Engine::Task<OfferList> ReadCatalogue();

    /// Nothing when the user has no history. A read that fails fails the task.
    Engine::Task<std::optional<OfferHistory>> ReadHistory(std::string user, OfferList list);

    /// Stores the history as it is now. A failure is logged.
    void WriteHistory(const std::string& user, const OfferHistory& history);

private:
    static Engine::Task<> WriteAfter(Engine::Task<> previous, std::string user, OfferHistoryModel model);

    Engine::Task<> lastWrite = Engine::CompletedTask();
};

} // namespace QuillmereGames::Fernhollow::Offers
