/*
 * Offers three wordings of a duration, which differ only in the unit names given to `MathUtils`.
 */
#include "foundations/TimeExtensions.h"

#include "foundations/MathUtils.h"

namespace QuillmereGames::Fernhollow::Utils {

// Counts only units that are shown: 1 week, 3 hours, 20 minutes and 5 seconds is "1w 3h 20m".
constexpr int MAX_UNITS = 3;

std::string TimeExtensions::FormatSpan(Engine::TimeSpan span) {
    return MathUtils::FormatTime(span, false, MAX_UNITS);
}

std::string TimeExtensions::FormatSpanMid(Engine::TimeSpan span) {
    return MathUtils::FormatUnits(span, {" weeks", " days", " hours", " min", " sec"}, MAX_UNITS);
}

std::string TimeExtensions::FormatSpanFull(Engine::TimeSpan span) {
    return MathUtils::FormatTime(span, true, MAX_UNITS);
}

} // namespace QuillmereGames::Fernhollow::Utils
