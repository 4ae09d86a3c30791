/*
 * Holds the checks and conversions that the JSON forms of simple values share. `JsonDecimal` takes
 * a JSON number or a string of digits alike, and `JsonInteger` narrows its result to a whole
 * number within a range.
 */
#include "foundations/JsonForms.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow {

void detail::ExpectJson(bool holds, const char* expected, const Json& found) {
    if (!holds)
        throw Engine::FormatError(fmt::format("Expected {}, found {:.60}", expected, JsonText::Write(found)));
}

const std::string& detail::JsonString(const Json& json) {
    ExpectJson(json.is_string(), "a string", json);
    return json.get_ref<const std::string&>();
}

Engine::Decimal detail::JsonDecimal(const Json& json) {
    ExpectJson(JsonText::IsNumber(json) || json.is_string(), "a number", json);
    return Engine::Decimal::Parse(json.is_string() ? JsonString(json) : JsonText::Write(json));
}

double detail::JsonDouble(const Json& json) {
    // A binary value bypasses `Decimal`: its written text is parsed again as a double.
    return json.is_binary() ? Json::parse(JsonText::Write(json)).get<double>() : JsonDecimal(json).ToDouble();
}

std::int64_t detail::JsonInteger(const Json& json, std::int64_t least, std::int64_t most) {
    const Engine::Decimal number = JsonDecimal(json);
    const Engine::Decimal whole = number.Round();
    // 1.0 is whole and passes, while 1.5 differs from its rounded value and is refused.
    ExpectJson(whole == number, "a whole number", json);
    const Engine::Int128 value = whole.Coefficient();
    // The message is put together only on failure, not for each number read.
    if (value < least || value > most)
        ExpectJson(false, fmt::format("a whole number from {} to {}", least, most).c_str(), json);
    return static_cast<std::int64_t>(value);
}

bool JsonForm<bool>::Read(const Json& json) {
    detail::ExpectJson(json.is_boolean(), "true or false", json);
    return json.get<bool>();
}

} // namespace QuillmereGames::Fernhollow
