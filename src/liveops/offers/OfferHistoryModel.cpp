/*
 * Converts the offer history between its stored form and the form used in play. Stored entries
 * name their offer by id, so loading needs the catalogue, passed as custom data, to find the
 * offers again. Running offers are stored only as two flags, and their positions are worked out
 * anew on loading.
 */
#include "liveops/offers/OfferHistoryModel.h"

#include "foundations/MathUtils.h"
#include "liveops/offers/ModelLists.h"

namespace QuillmereGames::Fernhollow::Offers {

namespace {

// The `any` must hold an `OfferList` itself, not a pointer to one. The reference points into it,
// so it must outlive the result.
const OfferList& CatalogueIn(const std::any& custom) {
    if (const auto* list = std::any_cast<OfferList>(&custom))
        return *list;
    throw Engine::ArgumentError("Custom data is null");
}

Engine::DateTime UtcFromTicks(std::int64_t ticks) {
    return Engine::DateTime::FromTicks(ticks, Engine::DateTimeKind::Utc);
}

/// The newest entry of its kind, unless that one's offer has left the catalogue.
std::optional<std::size_t> FindRunning(const std::vector<HistoryEntry>& entries, bool trifold) {
    // The decrement happens in the condition, so the unsigned position runs 2, 1, 0 for three
    // entries and the loop ends without using a wrapped value.
    for (std::size_t position = entries.size(); position-- > 0;) {
        const OfferPointer& offer = entries[position].Offer;
        // An entry without an offer counts as a normal one. It ends the search for the normal
        // offer with no result, rather than letting an older entry pass as running.
        const bool isTrifold = offer && TrifoldOffers::Find(offer->Id);
        if (isTrifold == trifold)
            return offer ? std::optional(position) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

Engine::Task<HistoryEntry> HistoryEntryModel::ToData(std::any custom) {
    HistoryEntry entry{.StartTime = UtcFromTicks(StartTime),
                       .Purchased = Purchased,
                       .PopupShown = PopupShown,
                       .Offer = CatalogueIn(custom).Find(OfferId)};
    for (const std::string& amount : Required(Cash, "cash"))
        entry.Cash.push_back(Utils::MathUtils::DePrefixBigNumber(amount));
    for (const std::string& price : Prices)
        entry.Prices.push_back(OfferPriceHelpers::ToOfferPrice(price));
    co_return entry;
}

auto HistoryEntryModel::FromData(HistoryEntry data) -> Engine::Task<IDataModel*> {
    StartTime = data.StartTime.Ticks();
    Purchased = data.Purchased;
    PopupShown = data.PopupShown;
    // The id of an offer that was not found on loading is not kept.
    OfferId = data.Offer ? data.Offer->Id : "unknown";
    // Creates the list even when there are no amounts, because `ToData` refuses an entry whose
    // list is missing.
    Cash.emplace();
    for (const BigNumber& amount : data.Cash)
        Cash->push_back(Utils::MathUtils::PrefixBigNumber(amount));
    Prices.clear();
    for (const OfferPrice price : data.Prices)
        Prices.push_back(OfferPriceHelpers::ToIdString(price));
    co_return this;
}

Engine::Task<OfferHistory> OfferHistoryModel::ToData(std::any custom) {
    // `CatalogueIn` is called even for an empty history, so a missing catalogue is an error in
    // that case too.
    OfferHistory history{.History = ToDataList(History, CatalogueIn(custom)),
                         .Level = Level,
                         .NextOfferTime = UtcFromTicks(Cooldown),
                         .TrifoldTitle = TrifoldTitle};
    // A set flag alone is not enough: if the search finds no entry, no offer is running after
    // loading.
    if (Active)
        history.Active = FindRunning(history.History, /*trifold=*/false);
    if (TrifoldActive)
        history.ActiveTrifold = FindRunning(history.History, /*trifold=*/true);
    co_return history;
}

auto OfferHistoryModel::FromData(OfferHistory data) -> Engine::Task<IDataModel*> {
    History = FromDataList<HistoryEntryModel>(data.History);
    // The position is dropped here, so the running offer must be the newest of its kind to be
    // found again.
    Active = data.Active.has_value();
    TrifoldActive = data.ActiveTrifold.has_value();
    Level = data.Level;
    Cooldown = data.NextOfferTime.Ticks();
    TrifoldTitle = data.TrifoldTitle;
    co_return this;
}

} // namespace QuillmereGames::Fernhollow::Offers
