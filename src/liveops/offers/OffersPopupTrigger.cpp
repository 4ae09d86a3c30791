/*
 * Reports the running normal offer to analytics and stores the moment of that report as decimal
 * ticks, from which the next call measures its wait.
 */
#include "liveops/offers/OffersPopupTrigger.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/RemoteConfig.h"
#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "liveops/offers/OffersManager.h"
#include "platform/Preferences.h"

#include <charconv>

namespace QuillmereGames::Fernhollow {

COMPONENT(OffersPopupTrigger);

void OffersPopupTrigger::ShowPopup() {
    const auto* offers = Offers::OffersManager::Instance();
    if (!offers || !offers->OfferAvailable())
        return;

    auto& preferences = Engine::Service<Platform::Preferences>();
    const std::string stored = preferences.GetString(TRIFOLD_COOLDOWN_SAVE_KEY);
    // Text that does not begin with a number leaves this at zero, so the wait is then counted from
    // tick zero.
    std::int64_t previousTicks = 0;
    std::from_chars(stored.data(), stored.data() + stored.size(), previousTicks);

    const Engine::DateTime now = Engine::Clock::UtcNow();
    const auto waited = Engine::TimeSpan::FromTicks(now.Ticks()) - Engine::TimeSpan::FromTicks(previousTicks);
    if (waited.TotalMinutes() < Database::RemoteConfig::Instance().Fetch<int>(COOLDOWN_REMOTE_KEY))
        return;
    Analytics::AnalyticsManager::Instance().OfferPopupShown(offers->ActiveOffer()->Id, offers->Level());
    // Written only after a report, so a call refused by the cooldown does not lengthen the wait.
    preferences.SetString(TRIFOLD_COOLDOWN_SAVE_KEY, std::to_string(now.Ticks()));
}

} // namespace QuillmereGames::Fernhollow
