#pragma once

#include "analytics/NotificationType.h"

#include <map>
#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Notifications {

/// The enumerator's name, by which a type is stored and reported.
std::string NameOf(NotificationType type);
/// A name that no type has is a `FormatError`.
NotificationType TypeNamed(const std::string& name);

/// What the notifications say. A type without an entry is never shown.
class NotificationTexts {
public:
    struct Entry {
        std::string title;
        std::vector<std::string> messages;
    };

    static const std::map<NotificationType, Entry> MESSAGES;

    static std::string GetTitle(NotificationType type);
    static std::string GetRandomMessage(NotificationType type);
};

} // namespace QuillmereGames::Fernhollow::Notifications
