/*
 * Writes a date as a JSON number and reads it back, with the arithmetic of both directions left to
 * `TimeExtensions`.
 */
#include "foundations/SecondsEpochConverter.h"

#include "engine/base/Decimal.h"
#include "foundations/TimeExtensions.h"

#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Utils {

nlohmann::ordered_json SecondsEpochConverter::Write(Engine::DateTime time) {
    return TimeExtensions::ToEpochSeconds(time);
}

std::optional<Engine::DateTime> SecondsEpochConverter::Read(const nlohmann::ordered_json& json) {
    if (json.is_null())
        return std::nullopt;
    // A number is turned back into its text, so 90 and "90" take the same way through the decimal
    // parser.
    const auto seconds = Engine::Decimal::Parse(json.is_string() ? json.get<std::string>() : json.dump());
    return TimeExtensions::ToEpochDateTime(seconds.ToDouble());
}

} // namespace QuillmereGames::Fernhollow::Utils
