/*
 * Runs the player's offers: it loads the catalogue and the user's history, then starts and ends
 * offers as time passes or purchases come in. Load waits for the game's data and fetches the
 * catalogue, LoadHistory fetches the history, and from then on Update drives everything from the
 * clock. An ordinary offer and a trifold offer can run side by side; both live in one list of
 * entries, and an optional index for each kind tells which entry is running. The history's level
 * decides what is picked next, so it has to be changed before the next offer is scheduled. Changes
 * are saved through OfferStore.
 */
#include "liveops/offers/OffersManager.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/RemoteConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/TextScanner.h"
#include "engine/scene/Fields.h"
#include "foundations/Logger.h"
#include "liveops/offers/OfferStore.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "model/state/RuntimeData.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Offers {

COMPONENT(OffersManager);

using Analytics::AnalyticsManager;
using Engine::Clock;
using Engine::Log;

namespace {

const std::string& CurrentUser() {
    return Runtime::RuntimeData::Instance().UserId();
}

void LogError(const char* operation, const std::string& reason) {
    Log::Error(fmt::format("[OFFERS MANAGER] Error {}: {}", operation, reason));
}

// The action may change the reward although the offer is const, because the slots hold pointers to
// mutable rewards.
void ForEachCashReward(const Offer& offer, const std::function<void(int slot, CashReward&)>& action) {
    for (int slot = 0; slot < offer.SlotCount(); ++slot)
        for (const auto& reward : offer.GetRewards(slot))
            if (auto* cash = dynamic_cast<CashReward*>(reward.get()))
                action(slot, *cash);
}

// A price of Unknown marks a slot as not bought yet, so a new entry has one for each slot.
HistoryEntry NewEntry(const OfferPointer& offer) {
    return {
        .StartTime = Clock::UtcNow(), .Offer = offer, .Prices = std::vector(offer->SlotCount(), OfferPrice::Unknown)};
}

// Fixes the amounts at the income of this moment, so later growth does not change a running offer.
// With an income of 50 and a multiplier of 600 the slot gives 30,000. The amount goes into the
// entry, which is saved, and into the reward, where the offer's users find it.
void CalculateCash(HistoryEntry& entry) {
    const auto& cash = Currencies::CurrencyController::Instance().Cash();
    const BigNumber income = cash.BaseProduction() * Production::ProductionHelpers::GetPrestige(cash);
    entry.Cash.resize(entry.Offer->SlotCount());
    ForEachCashReward(*entry.Offer, [&](int slot, CashReward& reward) {
        entry.Cash[slot] = reward.CalculatedValue = reward.Multiplier * income;
    });
}

// Rewards read from the catalogue carry no amount, so a running offer gets back the ones saved
// with its entry. If one amount was saved and the offer now has three slots, slots 1 and 2 get
// zero.
void RestoreCash(const HistoryEntry& entry) {
    ForEachCashReward(*entry.Offer, [&](int slot, CashReward& reward) {
        reward.CalculatedValue = slot < std::ssize(entry.Cash) ? entry.Cash[slot] : BigNumber::ZERO;
    });
}

// The index has to be one of the offer's slots, which CheckPurchase makes sure of beforehand.
void RecordPurchase(HistoryEntry& entry, int index) {
    // The offer may have gained slots in the catalogue since it started.
    if (std::ssize(entry.Prices) < entry.Offer->SlotCount())
        entry.Prices.resize(entry.Offer->SlotCount(), OfferPrice::Unknown);
    entry.Prices[index] = entry.Offer->GetPrice(index);
}

} // namespace

void OffersManager::Initialize() {
    Load().Forget();
}

Engine::Task<> OffersManager::Load() {
    // Picking an offer reads remote indexes and the history belongs to a user, so both sources
    // have to be ready first.
    co_await Engine::WaitUntil([] {
        return Runtime::RuntimeData::Instance().Initialized() && Database::RemoteConfig::Instance().Initialized();
    });
    try {
        list = co_await OfferStore::ReadCatalogue();
    } catch (const std::exception&) {
        Logger::LogExceptionOnMainThread(std::current_exception(), "[OFFERS MANAGER] Error loading offers.");
        // The list stays empty, and without it Update does not load a history.
        co_return;
    }
    co_await LoadHistory();
}

Engine::Task<> OffersManager::LoadHistory() {
    // The old history goes first, so that nothing of one user is shown or saved for the next while
    // the new one loads.
    history.reset();
    pickFailure.clear();
    loadingHistory = true;
    // Clears the flag however the coroutine ends. Update starts no second load while it is set,
    // and would never start another if it stayed set.
    const Engine::Finally done([this] { loadingHistory = false; });
    co_await Engine::WaitUntil([] { return !Engine::Trimmed(CurrentUser()).empty(); });
    user = CurrentUser();
    try {
        auto stored = co_await OfferStore::Instance().ReadHistory(user, *list);
        // The user may have changed during the read, and then the result belongs to somebody else.
        // Clearing the name makes Update load again, even if the first user is back by then.
        if (user == CurrentUser())
            HistoryLoaded(std::move(stored));
        else
            user.clear();
    } catch (const std::exception&) {
        // The user's name is kept, so Update does not repeat a failed read on every frame.
        Logger::LogExceptionOnMainThread(std::current_exception(), "[OFFERS MANAGER] Error loading offer history.");
    }
}

// A user without a history gets an empty one, and the first offer comes after its own lead time:
// with a Before of 2 hours it starts two hours from now. If none can be picked, the time is now,
// but the recorded failure keeps Update from trying.
void OffersManager::HistoryLoaded(std::optional<OfferHistory> stored) {
    history = std::move(stored);
    if (!history) {
        history.emplace();
        const OfferPointer first = OfferAfter(nullptr);
        history->NextOfferTime = Clock::UtcNow() + (first ? first->Before : Engine::TimeSpan::ZERO);
        SaveHistory();
    }
    if (OfferAvailable())
        RestoreCash(ActiveEntry());
}

// Needs a loaded history that belongs to the stored user, since that name decides where it is
// written.
void OffersManager::SaveHistory() const {
    OfferStore::Instance().WriteHistory(user, *history);
}

void OffersManager::Update(float /*seconds*/) {
    if (list && !loadingHistory && user != CurrentUser())
        LoadHistory().Forget();
    if (!Initialized())
        return;

    const Engine::DateTime now = Clock::UtcNow();
    // Ending and picking are alternatives, so a new offer starts in a later frame than the one in
    // which the old one ended, even with no lead time.
    if (OfferAvailable()) {
        if (now >= ActiveEntry().EndTime())
            EndOffer();
    } else if (offersEnabled && pickFailure.empty() && now >= history->NextOfferTime) {
        PickNextOffer();
    }
    if (TrifoldOfferAvailable() && now >= TrifoldEntry().EndTime())
        Close(history->ActiveTrifold);
}

const HistoryEntry& OffersManager::ActiveEntry() const {
    if (!OfferAvailable())
        throw Engine::InvalidOperationError("No offer is running.");
    // An index stays valid when the list grows, whereas a pointer to an entry might not.
    return history->History[*history->Active];
}

const HistoryEntry& OffersManager::TrifoldEntry() const {
    if (!TrifoldOfferAvailable())
        throw Engine::InvalidOperationError("No trifold offer is running.");
    return history->History[*history->ActiveTrifold];
}

const Offer* OffersManager::ActiveOffer() const {
    return OfferAvailable() ? ActiveEntry().Offer.get() : nullptr;
}

const MultiOffer* OffersManager::TrifoldActiveOffer() const {
    return TrifoldOfferAvailable() ? dynamic_cast<const MultiOffer*>(TrifoldEntry().Offer.get()) : nullptr;
}

// Has one price for each slot the entry knows, with Unknown for those not bought. It is empty when
// no offer is running.
std::vector<OfferPrice> OffersManager::ActivePurchased() const {
    return OfferAvailable() ? ActiveEntry().Prices : std::vector<OfferPrice>();
}

std::vector<OfferPrice> OffersManager::TrifoldActivePurchased() const {
    return TrifoldOfferAvailable() ? TrifoldEntry().Prices : std::vector<OfferPrice>();
}

// Throws when no offer is running. It can be zero or negative for a moment, until the next Update
// ends the offer.
Engine::TimeSpan OffersManager::TimeLeft() const {
    return ActiveEntry().EndTime() - Clock::UtcNow();
}

Engine::TimeSpan OffersManager::TrifoldTimeLeft() const {
    return TrifoldEntry().EndTime() - Clock::UtcNow();
}

// Negative once the scheduled time has passed.
Engine::TimeSpan OffersManager::TimeToNextEvent() const {
    if (!Initialized())
        throw Engine::InvalidOperationError("The offer history has not been loaded.");
    return history->NextOfferTime - Clock::UtcNow();
}

bool OffersManager::CheckInitialized(const char* operation) const {
    if (!Initialized())
        LogError(operation, "Not initialized.");
    return Initialized();
}

bool OffersManager::CheckPurchase(const char* operation, const Offer* offer, int index) const {
    if (!CheckInitialized(operation))
        return false;
    // The null check comes first, as the slot count is read from the offer. An offer with three
    // slots accepts the indexes 0 to 2.
    const bool hasSlot = offer && index >= 0 && index < offer->SlotCount();
    if (!hasSlot)
        LogError(operation, offer ? fmt::format("There is no slot {}.", index) : "Not active offer.");
    return hasSlot;
}

/// Null when there is none to pick. No offer then starts by itself until the level or the user changes.
OfferPointer OffersManager::OfferAfter(const OfferPointer& previous) {
    try {
        auto next = list->OfferAfter(previous, Level());
        pickFailure.clear();
        return next;
    } catch (const Engine::Error& error) {
        // The failure is both the reason and the flag that stops Update. Exchanging it logs a
        // reason once and stays silent until the reason changes or the failure is cleared.
        if (std::exchange(pickFailure, error.what()) != error.what())
            LogError("picking offer", pickFailure);
        return nullptr;
    }
}

void OffersManager::PickNextOffer() {
    auto& entries = history->History;
    const OfferPointer offer = OfferAfter(entries.empty() ? nullptr : entries.back().Offer);
    if (!offer)
        return;
    HistoryEntry entry = NewEntry(offer);
    CalculateCash(entry);
    // The size before the entry is added is the index it will get: with three entries the new one
    // is number 3.
    history->Active = entries.size();
    entries.push_back(std::move(entry));

    Log::Info("[OFFERS MANAGER] Info: New offer picked.");
    // Reported before the level moves on, so the analytics see the level at which the offer was
    // picked.
    AnalyticsManager::Instance().OfferStarted(offer->Id, Level());
    if (IsStarterPack(*offer) && Level() == OfferLevel::Unknown)
        history->Level = OfferLevel::StarterPack;
    else if (IsSortingOffer(*offer) && Level() == OfferLevel::StarterPack)
        history->Level = OfferLevel::Sorting;
    // Saved before the listeners run, so one that throws cannot lose the new offer.
    SaveHistory();
    OfferStartedEvent.Invoke(*offer);
}

// The order matters: the schedule depends on the level that LeaveSegment sets, and it reads the
// running entry, which Close gives up.
void OffersManager::EndOffer() {
    LeaveSegment(*ActiveOffer());
    ScheduleNextOffer();
    Close(history->Active);
}

// Moves on a player whose offer ended without a purchase: from the starter pack to sorting, and
// from sorting to Minnow. The level has to match the offer, so one that was set to something else
// in the meantime is kept.
void OffersManager::LeaveSegment(const Offer& ended) {
    if (IsStarterPack(ended) && Level() == OfferLevel::StarterPack)
        history->Level = OfferLevel::Sorting;
    else if (IsSortingOffer(ended) && Level() == OfferLevel::Sorting)
        history->Level = OfferLevel::Minnow;
}

/// Counts from the running offer's full period, so buying it does not bring the next one forward.
void OffersManager::ScheduleNextOffer() {
    // An offer that would run until 12:00 and is bought at 09:00 still counts to 12:00. If the
    // next one has a Before of 2 hours, it starts at 14:00.
    const OfferPointer next = OfferAfter(ActiveEntry().Offer);
    history->NextOfferTime = ActiveEntry().EndTime() + (next ? next->Before : Engine::TimeSpan::ZERO);
}

// Takes the index of either kind by reference, and it has to be set. The offer's pointer is
// copied, so the offer lives on even if a listener changes the history.
void OffersManager::Close(std::optional<std::size_t>& running) {
    const OfferPointer offer = history->History[*running].Offer;
    AnalyticsManager::Instance().OfferEnded(offer->Id, Level());
    // Listeners still see the offer running, but one that throws must not leave it so.
    const Engine::Finally clear([&] {
        running.reset();
        SaveHistory();
    });
    OfferEndedEvent.Invoke(*offer);
}

void OffersManager::StartTrifoldOffer(const std::string& title) {
    if (!CheckInitialized("starting trifold offer") || TrifoldOfferAvailable())
        return;
    // The lookup throws for a tier that the table lacks, before anything in the history has
    // changed.
    const OfferPointer offer = list->Trifolds->at(history->GetTrifoldTier()).front();
    history->ActiveTrifold = history->History.size();
    history->History.push_back(NewEntry(offer));
    history->TrifoldTitle = title;

    Log::Info("[OFFERS MANAGER] Info: New trifold offer picked.");
    AnalyticsManager::Instance().OfferStarted(offer->Id, Level());
    SaveHistory();
    OfferStartedEvent.Invoke(*offer);
}

void OffersManager::PurchaseOffer(int index) {
    if (!CheckPurchase("purchasing offer", ActiveOffer(), index))
        return;
    HistoryEntry& entry = history->History[*history->Active];
    // The level is set before ScheduleNextOffer, which picks by it. In a sorting offer the slot
    // bought decides the segment: index 1 makes the player a Dolphin, and the next offer comes
    // from that rotation.
    if (IsStarterPack(*entry.Offer))
        history->Level = OfferLevel::Sorting;
    else if (IsSortingOffer(*entry.Offer))
        history->Level = std::array{OfferLevel::Minnow, OfferLevel::Dolphin, OfferLevel::Whale}[index];
    RecordPurchase(entry, index);
    entry.Purchased = true;
    ScheduleNextOffer();
    // Ends the offer after a single purchase and saves everything changed above.
    Close(history->Active);
}

void OffersManager::PurchaseTrifoldOffer(int index) {
    if (!CheckPurchase("purchasing trifold offer", TrifoldActiveOffer(), index))
        return;
    HistoryEntry& entry = history->History[*history->ActiveTrifold];
    RecordPurchase(entry, index);
    // The offer runs on until each slot has been bought. With slots 0 and 2 bought, slot 1 is
    // still Unknown, so the entry is only saved.
    entry.Purchased = std::count(entry.Prices.begin(), entry.Prices.end(), OfferPrice::Unknown) == 0;
    if (entry.Purchased)
        Close(history->ActiveTrifold);
    else
        SaveHistory();
}

void OffersManager::SetLevel(OfferLevel level) {
    if (!CheckInitialized("setting level"))
        return;
    history->Level = level;
    // Another level may lead to a list that does have an offer, so Update is allowed to try again.
    pickFailure.clear();
    AnalyticsManager::Instance().OfferLevelSet(level);
    SaveHistory();
}

// Skips the wait for the scheduled time. The running offer is closed first, because PickNextOffer
// overwrites the active index.
void OffersManager::ForceStartNextOffer() {
    if (!CheckInitialized("force starting next offer"))
        return;
    if (OfferAvailable()) {
        LeaveSegment(*ActiveOffer());
        Close(history->Active);
    }
    PickNextOffer();
}

} // namespace QuillmereGames::Fernhollow::Offers
