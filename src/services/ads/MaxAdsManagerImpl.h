#pragma once

#include "engine/async/CompletionSource.h"
#include "platform/AdMediation.h"
#include "services/ads/AdsManagerImpl.h"

namespace QuillmereGames::Fernhollow::Advertisement {

/// The ad back-end on the mediation service. It turns the service's events into tasks, keeps one ad of each kind
/// loaded ahead, and reports what the ads earn.
class MaxAdsManagerImpl : public AdsManagerImpl {
public:
    Engine::Task<> Init() override;
    Engine::Task<> ShowRewardedAd() override;
    Engine::Task<> ShowInterstitialAd() override;

    Engine::Task<> LoadRewardedVideo();
    /// A failure is logged, not passed on.
    Engine::Task<> LoadInterstitialVideo();

private:
    /// Filled for as long as an operation is under way.
    using Slot = std::optional<Engine::CompletionSource<>>;

    void Subscribe();
    void HandleMaxSdkInitialized(const Platform::AdConfiguration& configuration);
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& error);
    void HandleUserEarnedReward(const Platform::AdInfo& info);
    void HandleRewardedAdFailedToDisplayEvent(const std::string& error);
    void HandleRewardedAdClosed();
    void HandleInterstitialAdLoaded();
    void HandleInterstitialAdFailedToLoad(const std::string& error);
    void HandleInterstitialAdClosed();
    void HandleInterstitialAdFailedToDisplayEvent(const std::string& error);
    void HandleAdRevenuePaid(const Platform::AdInfo& info);

    /// Adds to the rewarded revenue kept on the device, and reports the sum once it reaches the country's threshold.
    void VovizoLog(double adInfoRevenue) const;
    static void AdImpressionRevenueLog(const Platform::AdInfo& info);

    bool initialized = false;
    std::string rewardedAdUnitId, interstitialAdUnitId, countryCode;
    Engine::CompletionSource<Platform::AdConfiguration> initialization;
    Slot rewardedLoading, rewardedReward, rewardedDisplay, interstitialLoading, interstitialDisplay;
};

} // namespace QuillmereGames::Fernhollow::Advertisement
