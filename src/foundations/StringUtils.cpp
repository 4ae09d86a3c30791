/*
 * Escapes text for mail links and replaces the last match of a pattern, both on the bytes as they
 * are.
 */
#include "foundations/StringUtils.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow {

std::string StringUtils::EscapeMailString(std::string_view text) {
    constexpr std::string_view RESERVED = R"(&;:<>=?'/\!#%+$,{}|^[]@"`)";
    std::string escaped;
    for (const char character : text) {
        // A plain char can be negative. As unsigned bytes, the two of "é" are c3 and a9, written
        // as %c3%a9.
        const auto byte = static_cast<unsigned char>(character);
        // The percent sign is reserved too, so text that is already escaped is escaped again: %20
        // becomes %2520.
        if (byte <= ' ' || byte > '~' || RESERVED.find(character) != RESERVED.npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += character;
    }
    return escaped;
}

std::string StringUtils::ReplaceLastOccurrence(std::string text, std::string_view pattern, std::string_view replace) {
    if (const auto position = text.rfind(pattern); position != text.npos)
        text.replace(position, pattern.size(), replace);
    return text;
}

} // namespace QuillmereGames::Fernhollow
