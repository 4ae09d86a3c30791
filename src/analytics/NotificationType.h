#pragma once

namespace QuillmereGames::Fernhollow::Notifications {

/// The kinds of local notification. Analytics and remote configuration know them by name.
enum class NotificationType {
    DebugNotification,
    EventStarted,
    EventEnding,
    StarterPackStarted,
    StarterPackEnding,
    SpecialOfferStarted,
    SpecialOfferEnding,
    OfflineCashReached,
    SeasonPassRefreshed,
    DailyRewardAvailable,
    PowerUpAvailable,
    PowerUpExpired,
    TwentyFourHours,
    OneWeek,
    Unknown
};

} // namespace QuillmereGames::Fernhollow::Notifications
