/*
 * Bridges the mediation service's events and the tasks that callers await. Each load or show puts
 * a completion source in its slot, calls the service and waits; the matching event handler settles
 * that source. Init waits for the service to start, subscribes the handlers and begins the first
 * loads. A show loads an ad if none is ready and, however it ends, empties its slots and starts
 * the next load. Rewarded ads have separate slots for the reward and the display, because an ad
 * can close without its reward.
 */
#include "services/ads/MaxAdsManagerImpl.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/VovizoCountries.h"
#include "engine/scene/Fields.h"
#include "foundations/Logger.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Advertisement {

using Analytics::AnalyticsManager;
using Engine::CompletionSource;
using Engine::Log;
using Engine::Task;

namespace {

constexpr const char* UNREPORTED_REVENUE_KEY = "VovizoTroasCache";
constexpr float LOWER_TIER_THRESHOLD = 0.01f;

Platform::AdMediation& Mediation() {
    return Engine::Service<Platform::AdMediation>();
}

void LogAlreadySettled(const std::string& what, const CompletionSource<>& source) {
    Log::Error(fmt::format("{}, but task was already completed as {}", what, source.Status()));
}

// An event that arrives with no operation under way has nothing to settle. The slot is a copy, since settling it runs
// the waiting show, which empties the original.

void Succeed(std::optional<CompletionSource<>> slot, const std::string& event) {
    // The setter returns false when the source was already settled; a second event is then logged
    // and the first outcome stands.
    if (slot && !slot->SetResult())
        LogAlreadySettled(event, *slot);
}

void Fail(std::optional<CompletionSource<>> slot, const std::string& message) {
    if (slot && !slot->SetException(Engine::Error(message)))
        LogAlreadySettled(message, *slot);
}

} // namespace

COMPONENT(MaxAdsManagerImpl);

Task<> MaxAdsManagerImpl::Init() {
    // The flag is raised before the first wait, so a second call made while the service is still
    // starting returns at once, without waiting for it. A failure lowers the flag again, which
    // allows another attempt.
    if (std::exchange(initialized, true)) {
        Log::Warning("The ad back-end is already initialized.");
        co_return;
    }
    try {
        rewardedAdUnitId = Platform::Setting("rewardedAdUnitId");
        interstitialAdUnitId = Platform::Setting("interstitialAdUnitId");
        // A new attempt needs an unsettled source, and the listener of an earlier attempt must go,
        // or one event would reach the handler twice.
        initialization = {};
        Mediation().Initialized.RemoveListeners(this);
        Mediation().Initialized.AddListener(this, &MaxAdsManagerImpl::HandleMaxSdkInitialized);
        Mediation().Initialize(Platform::Setting("adSdkKey"));
        countryCode = (co_await initialization.GetTask()).countryCode;

        // The handlers are added only after the service has started, so an attempt that fails
        // while starting adds none of them. They must be in place before the loads begin, or a
        // result could be missed.
        Subscribe();
        LoadRewardedVideo().Forget();
        LoadInterstitialVideo().Forget();
    } catch (...) {
        initialized = false;
        throw;
    }
}

void MaxAdsManagerImpl::Subscribe() {
    auto& rewarded = Mediation().Rewarded();
    rewarded.Hidden.AddListener(this, &MaxAdsManagerImpl::HandleRewardedAdClosed);
    rewarded.Loaded.AddListener(this, &MaxAdsManagerImpl::HandleRewardedAdLoaded);
    rewarded.RewardReceived.AddListener(this, &MaxAdsManagerImpl::HandleUserEarnedReward);
    rewarded.LoadFailed.AddListener(this, &MaxAdsManagerImpl::HandleRewardedAdFailedToLoad);
    rewarded.DisplayFailed.AddListener(this, &MaxAdsManagerImpl::HandleRewardedAdFailedToDisplayEvent);
    rewarded.RevenuePaid.AddListener(this, &MaxAdsManagerImpl::HandleAdRevenuePaid);

    auto& interstitial = Mediation().Interstitial();
    interstitial.Hidden.AddListener(this, &MaxAdsManagerImpl::HandleInterstitialAdClosed);
    interstitial.Loaded.AddListener(this, &MaxAdsManagerImpl::HandleInterstitialAdLoaded);
    interstitial.LoadFailed.AddListener(this, &MaxAdsManagerImpl::HandleInterstitialAdFailedToLoad);
    interstitial.DisplayFailed.AddListener(this, &MaxAdsManagerImpl::HandleInterstitialAdFailedToDisplayEvent);
    interstitial.RevenuePaid.AddListener(this, &MaxAdsManagerImpl::HandleAdRevenuePaid);
}

Task<> MaxAdsManagerImpl::ShowRewardedAd() {
    // The display slot doubles as the mark that a show is under way. It is filled before the wait
    // for a load, so a second request is refused during that load too.
    if (rewardedDisplay)
        throw Engine::InvalidOperationError("Rewarded ad show already requested");
    // Both tasks are taken before the ad is shown, so they can still be awaited even if an event
    // settles its source during the call to show it.
    const Task<> reward = rewardedReward.emplace().GetTask();
    const Task<> display = rewardedDisplay.emplace().GetTask();
    // Runs on every way out, a failed load included. The slots are emptied first so that the next
    // show is accepted.
    const Engine::Finally loadNext([this] {
        rewardedReward = rewardedDisplay = std::nullopt;
        LoadRewardedVideo().Forget();
    });

    if (!Mediation().Rewarded().IsReady(rewardedAdUnitId))
        co_await LoadRewardedVideo();
    Mediation().Rewarded().Show(rewardedAdUnitId);
    // The display is awaited first: an ad that fails to display throws here, and the reward is not
    // awaited. An ad closed early passes this line and throws a cancellation at the next, so the
    // caller never takes it for a reward.
    co_await display;
    co_await reward;
}

Task<> MaxAdsManagerImpl::ShowInterstitialAd() {
    if (interstitialDisplay)
        throw Engine::InvalidOperationError("Interstitial ad show already requested");
    const Task<> display = interstitialDisplay.emplace().GetTask();
    const Engine::Finally loadNext([this] {
        interstitialDisplay.reset();
        LoadInterstitialVideo().Forget();
    });

    if (!Mediation().Interstitial().IsReady(interstitialAdUnitId))
        co_await LoadInterstitialVideo();
    Mediation().Interstitial().Show(interstitialAdUnitId);
    co_await display;
}

Task<> MaxAdsManagerImpl::LoadRewardedVideo() {
    // Joins the load under way and shares its outcome, failure included. A show that comes during
    // the load ahead thus waits for that same ad.
    if (rewardedLoading) {
        Log::Warning("Load rewarded video already called.");
        co_return co_await rewardedLoading->GetTask();
    }
    // The slot is filled before the service is called, so that an event raised during the call
    // finds something to settle.
    const Task<> loading = rewardedLoading.emplace().GetTask();
    const Engine::Finally done([this] { rewardedLoading.reset(); });
    Mediation().Rewarded().Load(rewardedAdUnitId);
    co_await loading;
}

Task<> MaxAdsManagerImpl::LoadInterstitialVideo() {
    if (interstitialLoading) {
        Log::Warning("Interstitial ad requested, but loading already in progress. Ignoring.");
        co_return;
    }
    const Task<> loading = interstitialLoading.emplace().GetTask();
    const Engine::Finally done([this] { interstitialLoading.reset(); });
    try {
        Mediation().Interstitial().Load(interstitialAdUnitId);
        co_await loading;
    } catch (...) {
        Logger::LogExceptionOnMainThread(std::current_exception(), "Interstitials error.");
    }
}

void MaxAdsManagerImpl::HandleMaxSdkInitialized(const Platform::AdConfiguration& configuration) {
    if (!initialization.SetResult(configuration))
        Log::Error(
            fmt::format("Ad service initialized, but task was already completed as {}", initialization.Status()));
}

void MaxAdsManagerImpl::HandleRewardedAdLoaded() {
    Log::Info("HandleRewardedAdLoaded finish");
    Succeed(rewardedLoading, "Rewarded ad loaded");
}

void MaxAdsManagerImpl::HandleRewardedAdFailedToLoad(const std::string& error) {
    Fail(rewardedLoading, "Failed to load video ad. Error: " + error);
}

void MaxAdsManagerImpl::HandleUserEarnedReward(const Platform::AdInfo& info) {
    Log::Info("Reward earned.");
    // The player has earned the reward whatever becomes of the bookkeeping.
    Engine::Guarded([&] { VovizoLog(info.revenue); });
    Engine::Guarded([&] { AdImpressionRevenueLog(info); });
    Succeed(rewardedReward, "Rewarded ad reward earned");
}

void MaxAdsManagerImpl::HandleRewardedAdFailedToDisplayEvent(const std::string& error) {
    // Only the display is failed. That ends the waiting show, which drops the pending reward with
    // its slots.
    Fail(rewardedDisplay, "Rewarded ad failed to display. " + error);
    AnalyticsManager::Instance().OnAdFailed(error);
}

void MaxAdsManagerImpl::HandleRewardedAdClosed() {
    // Cancelling has no effect on a reward already earned, so only an ad closed without one is
    // reported as closed. It comes before the display is settled, because that resumes the show,
    // which goes on to await the reward.
    if (rewardedReward && rewardedReward->SetCanceled())
        AnalyticsManager::Instance().OnAdClosed();
    Succeed(rewardedDisplay, "Rewarded ad closed");
}

void MaxAdsManagerImpl::HandleInterstitialAdLoaded() {
    Succeed(interstitialLoading, "Interstitial ad loaded");
}

void MaxAdsManagerImpl::HandleInterstitialAdFailedToLoad(const std::string& error) {
    Fail(interstitialLoading, "Failed to load video ad. Error: " + error);
}

void MaxAdsManagerImpl::HandleInterstitialAdClosed() {
    Succeed(interstitialDisplay, "Interstitial ad closed");
}

void MaxAdsManagerImpl::HandleInterstitialAdFailedToDisplayEvent(const std::string&) {
    Fail(interstitialDisplay, "Interstitial ad failed to display.");
}

// Serves both kinds of ad. The country code is the one the service gave at its start, which
// precedes the subscription.
void MaxAdsManagerImpl::HandleAdRevenuePaid(const Platform::AdInfo& info) {
    AnalyticsManager::Instance().OnAdsRevenue(
        fmt::format("revenue:{}, countryCode:{}, networkName:{}, adUnitIdentifier:{}, placement:{}", info.revenue,
                    countryCode, info.networkName, info.adUnitId, info.placement));
}

void MaxAdsManagerImpl::VovizoLog(double adInfoRevenue) const {
    auto& preferences = Engine::Service<Platform::Preferences>();
    const float threshold = Analytics::VovizoCountries::GetThreshold(countryCode);
    // For example, with 0.006 stored, a threshold of 0.01 and an ad that earns 0.005, the sum of
    // 0.011 is reported and 0 is stored. Had the ad earned 0.003, the sum of 0.009 would be stored
    // and carried over to the next reward.
    const auto sum = static_cast<float>(preferences.GetFloat(UNREPORTED_REVENUE_KEY) + adInfoRevenue);
    if (sum >= threshold)
        AnalyticsManager::Instance().OnTotalAdsRevenue(sum, "USD", threshold > LOWER_TIER_THRESHOLD ? 1 : 2);
    // Written after the report, so a report that throws leaves the earlier amount in place.
    preferences.SetFloat(UNREPORTED_REVENUE_KEY, sum >= threshold ? 0 : sum);
}

void MaxAdsManagerImpl::AdImpressionRevenueLog(const Platform::AdInfo& info) {
    // The kind is fixed because only the reward handler calls this.
    AnalyticsManager::Instance().OnAdImpressionRevenue(info.revenue, "USD", "REWARDED", info.networkName);
}

} // namespace QuillmereGames::Fernhollow::Advertisement
