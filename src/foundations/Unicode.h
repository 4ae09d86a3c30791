#pragma once

#include <string>
#include <string_view>

namespace QuillmereGames::Fernhollow::Utils {

/// Converts between UTF-8, which every text in the game is, and other forms. Whatever is malformed becomes U+FFFD.
class Unicode {
public:
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view characters);

    static std::u16string ToUtf16(std::string_view utf8);
    static std::string FromUtf16(std::u16string_view utf16);

    static char32_t ToUpper(char32_t character);
};

} // namespace QuillmereGames::Fernhollow::Utils
