#pragma once

#include "engine/scene/Scene.h"
#include "liveops/offers/OfferHistory.h"

namespace QuillmereGames::Fernhollow::Offers {

/// Runs one offer of the catalogue at a time, with a wait between two, and moves the player through the segments; a
/// trifold offer may run beside it. It records purchases, but neither sells nor grants anything. The history belongs
/// to the user it was loaded for, and is loaded anew when the user changes.
class OffersManager : public Engine::Component {
public:
    using OffersManagerHandler = Engine::Event<const Offer&>;

    /// Null in a scene without one.
    static OffersManager* Instance() { return Engine::Scene::FindCached<OffersManager>(); }

    /// Loads the catalogue and then the history, once the save and the remote values are there.
    void Initialize();
    bool Initialized() const { return history.has_value(); }

    /// New normal offers start only while this holds.
    bool OffersEnabled() const { return offersEnabled; }
    void SetOffersEnabled(bool enabled) { offersEnabled = enabled; }

    OfferLevel Level() const { return history ? history->Level : OfferLevel::Unknown; }
    /// Until the next normal offer is due; negative while one runs.
    Engine::TimeSpan TimeToNextEvent() const;

    // The running normal offer. Asking for its times when there is none is an `InvalidOperationError`.
    bool OfferAvailable() const { return history && history->Active; }
    const Offer* ActiveOffer() const;
    std::vector<OfferPrice> ActivePurchased() const;
    Engine::DateTime ActiveStartTime() const { return ActiveEntry().StartTime; }
    Engine::TimeSpan ActivePeriod() const { return ActiveEntry().Offer->Period; }
    Engine::TimeSpan TimeLeft() const;

    // The same for the running trifold offer.
    bool TrifoldOfferAvailable() const { return history && history->ActiveTrifold; }
    const MultiOffer* TrifoldActiveOffer() const;
    std::vector<OfferPrice> TrifoldActivePurchased() const;
    std::string TrifoldActiveTitle() const { return history ? history->TrifoldTitle : ""; }
    Engine::DateTime TrifoldActiveStartTime() const { return TrifoldEntry().StartTime; }
    Engine::TimeSpan TrifoldActivePeriod() const { return TrifoldEntry().Offer->Period; }
    Engine::TimeSpan TrifoldTimeLeft() const;

    bool IsStarterPack(const Offer& offer) const { return list && list->IsStarterPack(offer); }
    bool IsSortingOffer(const Offer& offer) const { return list && list->IsSortingOffer(offer); }
    bool IsTrifoldOffer(const Offer& offer) const { return TrifoldOffers::Find(offer.Id) != nullptr; }
    bool StarterPackEnabled() const { return OfferList::StarterPackEnabled(); }

    /// Does nothing while a trifold offer runs.
    void StartTrifoldOffer(const std::string& title);

    /// Records that a slot was bought. A normal offer ends with that, a trifold offer with its last slot.
    void PurchaseOffer(int index);
    void PurchaseTrifoldOffer(int index);

    // For the debug panel.
    void SetLevel(OfferLevel level);
    void ForceStartNextOffer();

    OffersManagerHandler OfferStartedEvent, OfferEndedEvent;

private:
    void Update(float seconds) override;

    Engine::Task<> Load();
    Engine::Task<> LoadHistory();
    void HistoryLoaded(std::optional<OfferHistory> stored);
    void SaveHistory() const;

    const HistoryEntry& ActiveEntry() const;
    const HistoryEntry& TrifoldEntry() const;
    bool CheckInitialized(const char* operation) const;
    bool CheckPurchase(const char* operation, const Offer* offer, int index) const;

    OfferPointer OfferAfter(const OfferPointer& previous);
    void PickNextOffer();
    void EndOffer();
    void LeaveSegment(const Offer& ended);
    void ScheduleNextOffer();
    void Close(std::optional<std::size_t>& running);

    std::optional<OfferList> list;
    std::optional<OfferHistory> history;
    /// Whose history is loaded or being loaded.
    std::string user;
    bool loadingHistory = false;
    bool offersEnabled = true;
    /// Why there is no offer to pick, as last logged; empty while there is one.
    std::string pickFailure;
};

} // namespace QuillmereGames::Fernhollow::Offers
