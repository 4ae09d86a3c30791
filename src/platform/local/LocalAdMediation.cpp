/*
 * Plays the part of an ad network by opening a dialog for each ad and raising the ad events in
 * turn. `Load` makes a format ready unless an outage of ads is set, and `Play` uses that readiness
 * up, so each ad needs a load of its own.
 */
#include "platform/local/LocalAdMediation.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Content.h"
#include "engine/scene/Reader.h"
#include "platform/local/Outages.h"
#include "platform/local/ServiceDialog.h"

namespace QuillmereGames::Fernhollow::Platform {

namespace {
Engine::Node AdSetting(std::string_view key) {
    return Engine::Content::Current().Document("backend/ads.yaml").Require(key);
}
} // namespace

void LocalAdMediation::Initialize(const std::string&) {
    Engine::Scheduler::Post([this, country = AdSetting("countryCode").Text()] { Initialized.Invoke({country}); });
}

void LocalAdMediation::Format::Load(const std::string&) {
    Engine::Scheduler::Post([this] {
        ready = !Outages::IsDown(Outage::Ads);
        if (ready)
            Loaded.Invoke();
        else
            LoadFailed.Invoke("No ad is available.");
    });
}

Engine::Task<> LocalAdMediation::Format::Play(std::string adUnitId) {
    // The exchange clears `ready` in either case, so an ad lost to an outage must be loaded again.
    if (!std::exchange(ready, false) || Outages::IsDown(Outage::Ads)) {
        co_await Engine::NextFrame();
        DisplayFailed.Invoke("No ad is ready.");
        co_return;
    }
    const Engine::Node format = AdSetting(rewards ? "rewarded" : "interstitial");
    const AdInfo info{adUnitId, AdSetting("networkName").Text(), "", Engine::Read<double>(format.Require("revenue"))};
    const auto watched = co_await ServiceDialog::Open(format.Require("card").Text()).Outcome();

    RevenuePaid.Invoke(info);
    // An interstitial gives no reward, and neither does a rewarded ad whose card closed without an
    // outcome, though its revenue has been reported by then.
    if (rewards && watched)
        RewardReceived.Invoke(info);
    Hidden.Invoke();
}

} // namespace QuillmereGames::Fernhollow::Platform
