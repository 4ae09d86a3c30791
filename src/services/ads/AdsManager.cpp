/*
 * Gates and brackets ads. A timed interstitial passes a check on switch, purchase and interval,
 * then perhaps an offer to remove ads; forced and rewarded ads skip both. Each of them ends in one
 * wrapper, which changes input, audio and app pause, runs the chosen back-end method and restores
 * the three afterwards. Init must run before a show, since it finds the back-end and reads the
 * limits from the remote config.
 */
#include "services/ads/AdsManager.h"

#include "analytics/RemoteConfig.h"
#include "engine/async/CompletionSource.h"
#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "foundations/Logger.h"
#include "model/state/RuntimeData.h"
#include "services/IScreens.h"
#include "services/ads/AdsManagerImpl.h"
#include "services/ads/IAudioSwitch.h"
#include "services/download/AppPause.h"

namespace QuillmereGames::Fernhollow::Advertisement {

using Engine::Task;

COMPONENT(AdsManager);

void AdsManager::Describe(Engine::Fields<AdsManager>& fields) {
    FIELDS(_inputBlocker);
}

Task<> AdsManager::Init() {
    adsManagerImpl = Object().Require<AdsManagerImpl>();
    const auto& config = Database::RemoteConfig::Instance();
    interstitialAdsInterval = Engine::TimeSpan::FromSeconds(config.Fetch<int>(INTERSTITIAL_INTERVAL_PROPERTY));
    removeAdsPromptFrequency = config.Fetch<int>(ADS_REMOVE_PROMPT_FREQUENCY_PROPERTY);
    co_await adsManagerImpl->Init();
}

Task<> AdsManager::ShowRewardedAd() {
    return ShowInAdEnvironment(&AdsManagerImpl::ShowRewardedAd);
}

// Skips the check and leaves the last played time alone, so a forced ad does not delay the next
// timed one.
Task<> AdsManager::ForceShowInterstitialAd() {
    return ShowInAdEnvironment(&AdsManagerImpl::ShowInterstitialAd);
}

Task<> AdsManager::ShowInterstitialAd() {
    if (!IsInterstitialDue())
        co_return;
    // Stamped before the offer and the ad, so an ad that fails, or an offer that ends in a
    // purchase, still starts a new interval.
    lastInterstitialPlayedTime = Engine::Clock::UtcNow();

    // With a frequency of 3, the first two due calls go straight to the ad, and the third resets
    // the counter and makes the offer first. A frequency of 0 never makes it, since the counter is
    // already 1 at the first comparison.
    if (++removeAdsPromptCounter == removeAdsPromptFrequency) {
        removeAdsPromptCounter = 0;
        const Engine::CompletionSource<bool> bought;
        IScreens::InScene().ShowRemoveAds([bought] { bought.SetResult(true); }, [bought] { bought.SetResult(false); });
        if (co_await bought.GetTask())
            co_return;
    }
    co_await ForceShowInterstitialAd();
}

bool AdsManager::IsInterstitialDue() const {
    return interstitialsEnabled && !Runtime::RuntimeData::Instance().Purchases().RemoveAdsPurchased &&
           interstitialAdsInterval != Engine::TimeSpan() &&
           Engine::Clock::UtcNow() - lastInterstitialPlayedTime >= interstitialAdsInterval;
}

Task<> AdsManager::ShowInAdEnvironment(Task<> (AdsManagerImpl::*show)()) {
    SetupAdEnvironment();
    // Runs when the show completes and also when it throws, so a failed ad cannot leave the game
    // muted and blocked.
    const Engine::Finally exit([this] { ExitAdEnvironment(); });
    co_await (*adsManagerImpl.*show)();
}

void AdsManager::SetupAdEnvironment() {
    // Only the first of overlapping requests switches anything. With two, the count goes 0, 1, 2;
    // a refused second one brings it back to 1, and the game is restored when the first ends at 0.
    if (adsUnderWay++ > 0)
        return;
    SetInputEnabled(false);
    SetAudioEnabled(false);
    SetAppPauseEnabled(false);
}

void AdsManager::ExitAdEnvironment() {
    // A second request that the back-end refuses leaves while the first ad is still showing.
    if (--adsUnderWay > 0)
        return;
    SetInputEnabled(true);
    SetAudioEnabled(true);
    SetAppPauseEnabled(true);
}

void AdsManager::SetInputEnabled(bool state) {
    // A missing blocker costs only a warning, and the ad still goes ahead.
    if (Utils::SceneObjectUtils::IsNull(_inputBlocker))
        Logger::LogWarningOnMainThread("Input blocker missing. Game UI elements will receive tap events below ad.");
    else
        _inputBlocker->SetActive(!state);
}

void AdsManager::SetAudioEnabled(bool state) {
    if (auto* audio = Engine::Scene::Find<IAudioSwitch>())
        audio->SetIsAudioEnabled(state);
}

void AdsManager::SetAppPauseEnabled(bool state) {
    if (auto* pause = Pause::AppPause::Instance())
        pause->SetIsPauseEnabled(state);
}

} // namespace QuillmereGames::Fernhollow::Advertisement
