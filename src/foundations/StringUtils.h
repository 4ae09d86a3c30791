#pragma once

#include <string>
#include <string_view>

namespace QuillmereGames::Fernhollow {

/// Small operations on texts, byte by byte.
class StringUtils {
public:
    /// Escapes the subject or body of a mail link. A blank becomes %20.
    static std::string EscapeMailString(std::string_view text);

    /// The text is unchanged when `pattern` does not occur.
    static std::string ReplaceLastOccurrence(std::string text, std::string_view pattern, std::string_view replace);
};

} // namespace QuillmereGames::Fernhollow
