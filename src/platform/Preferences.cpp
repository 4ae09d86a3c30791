/*
 * Keeps numbers as text on top of the string entries: the setters format, the getters parse, and a
 * missing key reaches the parser as empty text, which gives the fallback.
 */
#include "platform/Preferences.h"

#include <fmt/core.h>

#include <charconv>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

template <class Number>
Number ParseOr(const std::string& text, Number fallback) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The number must fill the whole text: "12" gives 12, while "12px", " 12" and a value out of
    // range give the fallback.
    return result.ec == std::errc() && result.ptr == end ? number : fallback;
}

} // namespace

int Preferences::GetInt(const std::string& key, int fallback) const {
    return ParseOr(GetString(key), fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return ParseOr(GetString(key), fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::SetFloat(const std::string& key, float value) {
    SetString(key, fmt::format("{}", value));
}

} // namespace QuillmereGames::Fernhollow::Platform
