// The hub's operations: the event and the parameters that each of them reports.

#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsImplementation.h"
#include "analytics/AnalyticsManager.h"
#include "foundations/MathUtils.h"

namespace QuillmereGames::Fernhollow::Analytics {

namespace {

using Events = AnalyticsEvents;
using Platform::AppAnalytics;

// Numbers travel as texts because AppsFlyerAnalyticsImplementation takes a std::string out of each
// parameter it sends, which throws for any other type.
std::string Text(int number) {
    return std::to_string(number);
}

// Looks the level up by value, so the order of the table has no meaning: Unknown, which is -1,
// gives "unknown". A level without a row still gets a text, its number, so a value of 9 is
// reported as "9".
std::string Text(Offers::OfferLevel level) {
    using enum Offers::OfferLevel;
    constexpr std::pair<Offers::OfferLevel, const char*> NAMES[] = {{Unknown, "unknown"}, {StarterPack, "starterpack"},
                                                                    {Sorting, "sorting"}, {Minnow, "minnow"},
                                                                    {Dolphin, "dolphin"}, {Whale, "whale"}};
    for (const auto& [named, name] : NAMES)
        if (named == level)
            return name;
    // The cast picks the int overload; without it the call would come back to this function and
    // recurse without end.
    return Text(static_cast<int>(level));
}

// Rounds to a whole number, halves away from zero, so 2.5 gives "3" and 1.4 gives "1". Whatever
// rounds to zero, such as 0.4, gives an empty text instead of "0".
std::string MultiplierText(const Engine::Decimal& multiplier) {
    const Engine::Decimal whole = multiplier.Round(0, Engine::Rounding::HalfAwayFromZero);
    return whole == 0 ? "" : whole.ToString();
}

} // namespace

// RemoteConfig calls this once its fetched values are active. FirebaseAnalyticsImplementation
// skips the event, since it sets the split test as a user property.
void AnalyticsManager::OnConfigReceived(const std::string& splitTestName) {
    Report({Events::config_values, {{"split_test_name", splitTestName}}});
}

void AnalyticsManager::OnVersion(const std::string& version) {
    Report({Events::version, {{"version_num", version}}});
}

void AnalyticsManager::OnDownloadStartIsland(const std::string& islandName) {
    Report({Events::download_start_island, {{"island_name", islandName}}});
}

void AnalyticsManager::OnTutorial(int step) {
    Report({Events::tutorial, {{"step", Text(step)}}});
}

// The data goes out as one text, unparsed. AppsFlyerAnalyticsImplementation sends it, while
// FirebaseAnalyticsImplementation skips it.
void AnalyticsManager::OnAdsRevenue(const std::string& adsData) {
    Report({Events::ADS_revenue, {{"ADS_data", adsData}}});
}

// The tier stays out of the parameters because FirebaseAnalyticsImplementation writes it into the
// name: tier 7 is logged as total_Ads_Revenue_007. The amount is a double, not a text, which is
// why AppsFlyerAnalyticsImplementation must skip the event.
void AnalyticsManager::OnTotalAdsRevenue(float vovizoTroasCache, const std::string& currency, int tier) {
    Report({Events::total_Ads_Revenue_X,
            {{AppAnalytics::VALUE, double(vovizoTroasCache)}, {AppAnalytics::CURRENCY, currency}},
            tier});
}

void AnalyticsManager::OnAdImpressionRevenue(double revenue, const std::string& currency, const std::string& adFormat,
                                             const std::string& adNetwork) {
    Report({Events::ad_Impression_Revenue,
            {{AppAnalytics::VALUE, revenue},
             {AppAnalytics::CURRENCY, currency},
             {"adNetwork", adNetwork},
             {AppAnalytics::AD_FORMAT, adFormat}}});
}

void AnalyticsManager::OnAdWatchedSpin() {
    Report({Events::ad_watched_spin});
}

void AnalyticsManager::OnAdWatchedBoost() {
    Report({Events::ad_watched_boost});
}

void AnalyticsManager::OnAdWatchedTimeWarp() {
    Report({Events::ad_watched_timeWarp});
}

void AnalyticsManager::OnAdWatchedOfflineX2() {
    Report({Events::ad_watched_offline_x2});
}

// Names the ad in a parameter, whereas the four operations above have an event name each; calling
// this one reports none of theirs.
void AnalyticsManager::OnAdWatched(const std::string& adName) {
    Report({Events::ad_watched, {{"ad_name", adName}}});
}

void AnalyticsManager::OnAdClosed() {
    Report({Events::ad_closed});
}

void AnalyticsManager::OnAdFailed(const std::string& error) {
    Report({Events::ad_failed, {{"error", error}}});
}

// Balance and amount go out as given, with no sum or sign check: a balance of 100 and an amount of
// 30 are reported as "100" and "30". Gain and spend share their keys and differ only in the event
// name.
void AnalyticsManager::OnCrystalsAdded(int balance, int amount, const std::string& description) {
    Report(
        {Events::crystals_add, {{"balance", Text(balance)}, {"amount", Text(amount)}, {"description", description}}});
}

void AnalyticsManager::OnCrystalsSpent(int balance, int amount, const std::string& description) {
    Report(
        {Events::crystals_spend, {{"balance", Text(balance)}, {"amount", Text(amount)}, {"description", description}}});
}

void AnalyticsManager::OnBuySpinDiamond() {
    Report({Events::buy_spin_diamond});
}

void AnalyticsManager::OnSpinWin(const std::string& prize) {
    Report({Events::spin, {{"spin_name", prize}}});
}

void AnalyticsManager::OnBuyOfflineX4() {
    Report({Events::buy_offline_x4});
}

// The reported text is whatever PrefixBigNumber makes of the amount, so a change to that format
// also changes the analytics values.
void AnalyticsManager::OnBuyCash(const BigNumber& amount) {
    Report({Events::buy_cash, {{"amount", Utils::MathUtils::PrefixBigNumber(amount)}}});
}

void AnalyticsManager::OnBuyBoost(const Engine::Decimal& boostMultiplier) {
    Report({Events::buy_boost, {{"multiplier", MultiplierText(boostMultiplier)}}});
}

// Rounds like OnBuyBoost, so a boost is reported with the same multiplier when it is bought and
// when it is used.
void AnalyticsManager::OnUseBoost(const Engine::Decimal& boostMultiplier) {
    Report({Events::use_boost, {{"multiplier", MultiplierText(boostMultiplier)}}});
}

void AnalyticsManager::OnBuyTimeWarp(int duration) {
    Report({Events::buy_timewarp, {{"duration", Text(duration)}}});
}

void AnalyticsManager::OnUseTimeWarp(int duration) {
    Report({Events::use_timewarp, {{"duration", Text(duration)}}});
}

// FirebaseAnalyticsImplementation renames island_name to tank_name for this event and the next
// two. It looks for the key by its text, so another spelling here would end the renaming.
void AnalyticsManager::OnStartItem(const std::string& islandName, int item) {
    Report({Events::start_item, {{"island_name", islandName}, {"item", Text(item)}}});
}

void AnalyticsManager::OnCompleteItem(const std::string& islandName, int item) {
    Report({Events::complete_item, {{"island_name", islandName}, {"item", Text(item)}}});
}

void AnalyticsManager::OnUpgradeItem(const std::string& islandName, int item, int step) {
    Report({Events::upgrade_item, {{"island_name", islandName}, {"item", Text(item)}, {"step", Text(step)}}});
}

void AnalyticsManager::OnUpgradeClicker(int stage) {
    Report({Events::upgrade_clicker, {{"stage", Text(stage)}}});
}

void AnalyticsManager::OnUpgradeOfflineCash(int stage) {
    Report({Events::upgrade_offline_cash, {{"stage", Text(stage)}}});
}

void AnalyticsManager::OnUpgradeOfflineTime(int stage) {
    Report({Events::upgrade_offline_time, {{"stage", Text(stage)}}});
}

void AnalyticsManager::OnUnlockIsland(const std::string& islandName) {
    Report({Events::unlock_island, {{"island_name", islandName}}});
}

// Unlike a boost's multiplier, this one is not rounded to a whole number before it becomes a text.
void AnalyticsManager::OnPrestige(int times, const Engine::Decimal& multiplier) {
    Report({Events::prestige, {{"prestige_times", Text(times)}, {"prestige_value", multiplier.ToString()}}});
}

void AnalyticsManager::OnGenerateStarterPack(int packType, int packVersion) {
    Report({Events::generate_starter_pack, {{"pack_type", Text(packType)}, {"pack_version", Text(packVersion)}}});
}

// The four offer operations write the level through the same Text and under the same key, so a
// level reads alike in all their events.
void AnalyticsManager::OfferStarted(const std::string& offerId, Offers::OfferLevel level) {
    Report({Events::offer_started, {{"offer_id", offerId}, {"offer_level", Text(level)}}});
}

void AnalyticsManager::OfferEnded(const std::string& offerId, Offers::OfferLevel level) {
    Report({Events::offer_ended, {{"offer_id", offerId}, {"offer_level", Text(level)}}});
}

void AnalyticsManager::OfferPopupShown(const std::string& offerId, Offers::OfferLevel level) {
    Report({Events::offer_popup_shown, {{"offer_id", offerId}, {"offer_level", Text(level)}}});
}

void AnalyticsManager::OfferLevelSet(Offers::OfferLevel level) {
    Report({Events::offer_level_set, {{"offer_level", Text(level)}}});
}

void AnalyticsManager::OnNotificationReceive(const std::string& notification) {
    Report({Events::notification_receive, {{"message_name", notification}}});
}

void AnalyticsManager::OnNotificationOpen(const std::string& notification) {
    Report({Events::notification_open, {{"message_name", notification}}});
}

} // namespace QuillmereGames::Fernhollow::Analytics
