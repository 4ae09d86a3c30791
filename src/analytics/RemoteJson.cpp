/*
 * Finds the name that a JSON text such as "one_week" stands for in a list with names like
 * "OneWeek", and returns its index.
 */
#include "analytics/RemoteJson.h"

#include <cctype>

namespace QuillmereGames::Fernhollow::Database::detail {

namespace {

std::string SnakeCase(std::string_view name) {
    std::string text;
    for (const unsigned char letter : name) {
        // Each capital but a leading one starts a new word, so "DebugURL" gives "debug_u_r_l".
        if (std::isupper(letter) && !text.empty())
            text += '_';
        text += static_cast<char>(std::tolower(letter));
    }
    return text;
}

} // namespace

int FindSnakeCaseName(const Json& json, std::span<const std::string_view> names) {
    const auto wanted = FromJson<std::string>(json);
    // Empty names are passed over, so an empty text matches no entry and throws.
    for (int index = 0; index < std::ssize(names); ++index)
        if (!names[index].empty() && SnakeCase(names[index]) == wanted)
            return index;
    throw Engine::FormatError("Unknown name in a remote value: '" + wanted + "'");
}

} // namespace QuillmereGames::Fernhollow::Database::detail
