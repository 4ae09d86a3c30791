#pragma once

#include "engine/base/DateTime.h"
#include "foundations/Singleton.h"

namespace QuillmereGames::Fernhollow::Advertisement {

class AdsManagerImpl;

/// The one way to an ad. It decides when an interstitial is due, and for the length of every ad it blocks taps,
/// silences the game and switches the return-from-background hook off.
class AdsManager : public Core::Singleton<AdsManager> {
public:
    static constexpr const char* INTERSTITIAL_INTERVAL_PROPERTY = "interstitial_interval";
    static constexpr const char* ADS_REMOVE_PROMPT_FREQUENCY_PROPERTY = "ads_remove_prompt_frequency";

    static void Describe(Engine::Fields<AdsManager>& fields);

    /// The master switch of interstitials; rewarded ads ignore it. This is not the component's own switch.
    bool Enabled() const { return interstitialsEnabled; }
    void SetEnabled(bool enabled) { interstitialsEnabled = enabled; }

    Engine::Task<> Init();

    /// Completes normally only when the player earned the reward.
    Engine::Task<> ShowRewardedAd();

    /// Shows an interstitial if one is due; every so often it first offers their removal.
    Engine::Task<> ShowInterstitialAd();
    Engine::Task<> ForceShowInterstitialAd();

private:
    bool IsInterstitialDue() const;
    Engine::Task<> ShowInAdEnvironment(Engine::Task<> (AdsManagerImpl::*show)());
    void SetupAdEnvironment();
    void ExitAdEnvironment();
    void SetInputEnabled(bool state);
    static void SetAudioEnabled(bool state);
    static void SetAppPauseEnabled(bool state);

    Engine::Ref<Engine::SceneObject> _inputBlocker;
    Engine::Ref<AdsManagerImpl> adsManagerImpl;
    bool interstitialsEnabled = true;
    int removeAdsPromptCounter = 0;
    int removeAdsPromptFrequency = 0;
    Engine::TimeSpan interstitialAdsInterval;
    Engine::DateTime lastInterstitialPlayedTime;
    int adsUnderWay = 0;
};

} // namespace QuillmereGames::Fernhollow::Advertisement
