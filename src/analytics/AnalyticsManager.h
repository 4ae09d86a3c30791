#pragma once

#include "analytics/OfferLevel.h"
#include "foundations/BigNumber.h"
#include "foundations/Singleton.h"

namespace QuillmereGames::Fernhollow::Analytics {

class AnalyticsImplementation;
struct GameEvent;

/// The hub through which every game event reaches the back-ends, on the main thread and in the order of its list.
/// Any thread may report an event, also before `Init`. A back-end's failure is logged and never reaches the caller.
class AnalyticsManager : public Core::Singleton<AnalyticsManager> {
public:
    static void Describe(Engine::Fields<AnalyticsManager>& fields);

    /// Starts all back-ends together, and fails as soon as one of them does.
    Engine::Task<> Init();
    bool Initialized() const { return initialized; }

    // Start-up.
    void OnConfigReceived(const std::string& splitTestName);
    void OnVersion(const std::string& version);
    void OnDownloadStartIsland(const std::string& islandName);
    void OnTutorial(int step);

    // Ads. Revenue is in `currency`.
    void OnAdsRevenue(const std::string& adsData);
    void OnTotalAdsRevenue(float vovizoTroasCache, const std::string& currency, int tier);
    void OnAdImpressionRevenue(double revenue, const std::string& currency, const std::string& adFormat,
                               const std::string& adNetwork);
    void OnAdWatchedSpin();
    void OnAdWatchedBoost();
    void OnAdWatchedTimeWarp();
    void OnAdWatchedOfflineX2();
    void OnAdWatched(const std::string& adName);
    void OnAdClosed();
    void OnAdFailed(const std::string& error);

    // Crystals and what they buy. A balance is the one before the change; a duration is in seconds.
    void OnCrystalsAdded(int balance, int amount, const std::string& description);
    void OnCrystalsSpent(int balance, int amount, const std::string& description);
    void OnBuySpinDiamond();
    void OnSpinWin(const std::string& prize);
    void OnBuyOfflineX4();
    void OnBuyCash(const BigNumber& amount);
    void OnBuyBoost(const Engine::Decimal& boostMultiplier);
    void OnUseBoost(const Engine::Decimal& boostMultiplier);
    void OnBuyTimeWarp(int duration);
    void OnUseTimeWarp(int duration);

    // Building and upgrading. A stage or step is the level just reached.
    void OnStartItem(const std::string& islandName, int item);
    void OnCompleteItem(const std::string& islandName, int item);
    void OnUpgradeItem(const std::string& islandName, int item, int step);
    void OnUpgradeClicker(int stage);
    void OnUpgradeOfflineCash(int stage);
    void OnUpgradeOfflineTime(int stage);
    void OnUnlockIsland(const std::string& islandName);
    void OnPrestige(int times, const Engine::Decimal& multiplier);

    // Offers.
    void OnGenerateStarterPack(int packType, int packVersion);
    void OfferStarted(const std::string& offerId, Offers::OfferLevel level);
    void OfferEnded(const std::string& offerId, Offers::OfferLevel level);
    void OfferPopupShown(const std::string& offerId, Offers::OfferLevel level);
    void OfferLevelSet(Offers::OfferLevel level);

    // Notifications, by the name of their `NotificationType`.
    void OnNotificationReceive(const std::string& notification);
    void OnNotificationOpen(const std::string& notification);

private:
    void Report(GameEvent event);
    Engine::Task<> Deliver(GameEvent event);

    std::vector<Engine::Ref<AnalyticsImplementation>> _analyticsImplementations;
    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow::Analytics
