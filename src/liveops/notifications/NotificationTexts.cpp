/*
 * Converts notification types to and from their names and supplies the wording for each type. The
 * names serve storage and reports, while titles and messages are for the player. Both name
 * conversions use one table in which a type's value is its position. The text lookups have a
 * fallback for a type that has no wording, so they do not throw for it.
 */
#include "liveops/notifications/NotificationTexts.h"

#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/scene/EnumNames.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Notifications {

// Each entry needs at least one message, because `GetRandomMessage` picks from the list without
// checking that it is filled. The map is built during static initialization, so static
// initializers in other source files must not rely on it being ready.
const std::map<NotificationType, NotificationTexts::Entry> NotificationTexts::MESSAGES{
    {NotificationType::DebugNotification,
     {"Debug Notification",
      {"This only gets displayed on DEBUG build 20 seconds after game is closed. 1",
       "This only gets displayed on DEBUG build 20 seconds after game is closed. 2",
       "This only gets displayed on DEBUG build 20 seconds after game is closed. 3"}}},
    {NotificationType::StarterPackStarted,
     {"Beginner Pack",
      {"Take advantage before the offer expires!", "Available for two days!", "The Beginner Pack is available now!"}}},
    {NotificationType::StarterPackEnding,
     {"Beginner Pack",
      {"Only 2 hours before the off is gone!", "Take advantage before it expires!",
       "Offer expires soon! Visit the store"}}},
    {NotificationType::SpecialOfferStarted,
     {"Special Offer", {"New special offer is now available in the Shop! Take advantage before it expires!"}}},
    {NotificationType::SpecialOfferEnding,
     {"Special Offer",
      {"Your special offer expires in 2 hours. Take a look before it's gone!", "Take advantage before it expires!",
       "Offer expires soon! Visit the store"}}},
    {NotificationType::OfflineCashReached,
     {"Cash Offline Production Done!",
      {"Offline cash limit reached. Log-in to collect!", "Time to claim your Cash!",
       "Collect Cash to resume production!"}}},
    {NotificationType::SeasonPassRefreshed, {"New Season Pass Available!", {"Collect stars and win rewards"}}},
    {NotificationType::DailyRewardAvailable,
     {"Collect Your Daily Rewards!",
      {"Rewards Now Available!", "Claim today’s Rewards!", "Today’s gift is available to claim!"}}},
    {NotificationType::PowerUpAvailable,
     {"Free Power-Up Available!",
      {"Come activate your free boost and boost your production", "Use your boost to accelerate your cash production",
       "Use your boost to earn extra cash"}}},
    {NotificationType::PowerUpExpired,
     {"Power-Up Expired!",
      {"Production Boost expired, activate another one?", "Production Boost completed!",
       "Your boost has run out, time to select another!"}}},
    {NotificationType::TwentyFourHours,
     {"We need you on a field!",
      {"The tanks keep coming, and we’ll keep fighting! Log-in to push them back",
       "If the Tanks Succeed.. Then Victory Follows", "Squad Awaiting Orders.. Let’s roll out!"}}},
    {NotificationType::OneWeek,
     {"10 Free Crystals Awaits!", {"Come collect your free crystals and boost your production"}}}};

// The queue and the history are stored under these names. Renaming an enumerator therefore makes
// stored text that contains the old name unreadable, while a changed value does no harm there.
std::string NameOf(NotificationType type) {
    return std::string(Engine::ENUM_NAMES<NotificationType>.at(static_cast<int>(type)));
}

NotificationType TypeNamed(const std::string& name) {
    const auto& names = Engine::ENUM_NAMES<NotificationType>;
    const auto found = std::find(names.begin(), names.end(), name);
    // An empty name is refused even if the table has an empty entry that would match it.
    if (name.empty() || found == names.end())
        throw Engine::FormatError("'" + name + "' is not a type of notification.");
    // The reverse of `NameOf`: a name found at position 4 becomes the type with the value 4.
    return static_cast<NotificationType>(found - names.begin());
}

std::string NotificationTexts::GetTitle(NotificationType type) {
    // The map is constant and `at` throws for a missing key, hence the check first.
    return MESSAGES.contains(type) ? MESSAGES.at(type).title : "UNKNOWN";
}

std::string NotificationTexts::GetRandomMessage(NotificationType type) {
    // Without wording, the type's name stands in for the message.
    if (!MESSAGES.contains(type))
        return NameOf(type);
    const auto& messages = MESSAGES.at(type).messages;
    // The index relies on `Range` leaving out its upper bound, so three messages give 0, 1 or 2.
    return messages[Engine::Random::Range(0, static_cast<int>(messages.size()))];
}

} // namespace QuillmereGames::Fernhollow::Notifications
