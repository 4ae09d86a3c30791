/*
 * Gives the reported events their names as compile-time constants, and declares the function that
 * cleans a name before it is sent. The hub's operations put one of these names into a GameEvent,
 * and the back-ends compare with the same constants to skip, number or adapt an event. The names
 * hold only letters, digits and underscores, so FormatEventName leaves them unchanged.
 */
#pragma once

#include <string>
#include <string_view>

namespace QuillmereGames::Fernhollow::Analytics {

/// The name of every event that is reported, and the rule that makes any text a valid name.
struct AnalyticsEvents {
    /// Replaces each UTF-16 unit that is neither a letter nor a digit with an underscore.
    static std::string FormatEventName(std::string_view eventName);

    // The literals live as long as the program, which lets a GameEvent hold a mere view of its
    // name while it waits for the main thread.
    static constexpr std::string_view prestige = "prestige";
    static constexpr std::string_view spin = "spin";
    static constexpr std::string_view version = "version";
    static constexpr std::string_view config_values = "config_values";
    static constexpr std::string_view download_start_island = "download_start_island";
    static constexpr std::string_view generate_starter_pack = "generate_starter_pack";
    static constexpr std::string_view tutorial = "tutorial";
    static constexpr std::string_view use_timewarp = "use_timewarp";
    static constexpr std::string_view upgrade_clicker = "upgrade_clicker";
    static constexpr std::string_view use_boost = "use_boost";
    static constexpr std::string_view upgrade_offline_time = "upgrade_offline_time";
    static constexpr std::string_view upgrade_offline_cash = "upgrade_offline_cash";
    static constexpr std::string_view unlock_island = "unlock_island";
    // FirebaseAnalyticsImplementation changes a parameter key of this event and of the next two.
    static constexpr std::string_view start_item = "start_item";
    static constexpr std::string_view complete_item = "complete_item";
    static constexpr std::string_view upgrade_item = "upgrade_item";
    static constexpr std::string_view buy_offline_x4 = "buy_offline_x4";
    static constexpr std::string_view buy_spin_diamond = "buy_spin_diamond";
    static constexpr std::string_view buy_timewarp = "buy_timewarp";
    static constexpr std::string_view buy_boost = "buy_boost";
    static constexpr std::string_view buy_cash = "buy_cash";
    static constexpr std::string_view ad_closed = "ad_closed";
    static constexpr std::string_view ad_failed = "ad_failed";
    static constexpr std::string_view ad_watched = "ad_watched";
    // Skipped by FirebaseAnalyticsImplementation, as is config_values.
    static constexpr std::string_view ADS_revenue = "ADS_revenue";
    // The final X is a placeholder that FirebaseAnalyticsImplementation replaces with the tier. It
    // looks for a capital X, so the name must keep one at that place.
    static constexpr std::string_view total_Ads_Revenue_X = "total_Ads_Revenue_X";
    // Carries its revenue as a double, so AppsFlyerAnalyticsImplementation has to recognise it by
    // this name and skip it.
    static constexpr std::string_view ad_Impression_Revenue = "ad_Impression_Revenue";
    static constexpr std::string_view ad_watched_spin = "ad_watched_spin";
    static constexpr std::string_view ad_watched_boost = "ad_watched_boost";
    // FormatEventName changes no letter's case, so the capital W is sent as it stands.
    static constexpr std::string_view ad_watched_timeWarp = "ad_watched_timeWarp";
    static constexpr std::string_view ad_watched_offline_x2 = "ad_watched_offline_x2";
    static constexpr std::string_view offer_level_set = "offer_level_set";
    static constexpr std::string_view offer_started = "offer_started";
    static constexpr std::string_view offer_ended = "offer_ended";
    static constexpr std::string_view offer_popup_shown = "offer_popup_shown";
    static constexpr std::string_view crystals_add = "crystals_add";
    static constexpr std::string_view crystals_spend = "crystals_spend";
    static constexpr std::string_view notification_receive = "notification_receive";
    static constexpr std::string_view notification_open = "notification_open";
};

} // namespace QuillmereGames::Fernhollow::Analytics
