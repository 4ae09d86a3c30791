#pragma once

#include "engine/scene/Event.h"

#include <string>

namespace QuillmereGames::Fernhollow::Platform {

struct AdInfo {
    std::string adUnitId, networkName, placement;
    double revenue = 0; ///< US dollars.
};

struct AdConfiguration {
    std::string countryCode; ///< Empty when the service does not know it.
};

/// One format of ad. A load ends in `Loaded` or `LoadFailed`, a show in `Hidden` or `DisplayFailed`; the events arrive
/// later, on the main thread.
class AdFormat {
public:
    virtual ~AdFormat() = default;

    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    virtual void Show(const std::string& adUnitId) = 0;

    Engine::Event<> Loaded, Hidden;
    Engine::Event<const std::string&> LoadFailed, DisplayFailed;
    /// `RewardReceived` comes before `Hidden`, and only for a rewarded ad that was watched to its end.
    Engine::Event<const AdInfo&> RevenuePaid, RewardReceived;
};

/// The ad mediation service.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual AdFormat& Rewarded() = 0;
    virtual AdFormat& Interstitial() = 0;

    Engine::Event<const AdConfiguration&> Initialized;
};

} // namespace QuillmereGames::Fernhollow::Platform
