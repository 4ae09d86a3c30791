/*
 * Turns any text into an event name unit by unit, so "buy-x4" becomes "buy_x4".
 */
#include "analytics/AnalyticsEvents.h"

#include "foundations/Unicode.h"

#include <locale>

namespace QuillmereGames::Fernhollow::Analytics {

std::string AnalyticsEvents::FormatEventName(std::string_view eventName) {
    static const std::locale UNICODE("C.UTF-8");
    // A character outside the basic plane takes two units, so it becomes two underscores.
    std::u16string name = Utils::Unicode::ToUtf16(eventName);
    for (char16_t& unit : name)
        if (!std::isalnum(static_cast<wchar_t>(unit), UNICODE))
            unit = u'_';
    return Utils::Unicode::FromUtf16(name);
}

} // namespace QuillmereGames::Fernhollow::Analytics
