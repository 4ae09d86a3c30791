#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Advertisement {

/// The back-end that `AdsManager` drives, on the same scene object. Each show fails at once while another of its kind
/// is under way.
class AdsManagerImpl : public Engine::Component {
public:
    virtual Engine::Task<> Init() = 0;

    /// Completes normally only when the ad was shown, its reward earned and the ad closed.
    virtual Engine::Task<> ShowRewardedAd() = 0;
    virtual Engine::Task<> ShowInterstitialAd() = 0;
};

} // namespace QuillmereGames::Fernhollow::Advertisement
