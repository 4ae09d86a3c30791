/*
 * Converts between the Unicode forms through one template, which decodes a character from the
 * source units and encodes it in the target units until the text ends. The unit types alone select
 * the forms. Upper case is looked up for single characters.
 */
#include "foundations/Unicode.h"

#include <boost/locale/utf.hpp>

#include <iterator>
#include <locale>

namespace QuillmereGames::Fernhollow::Utils {

namespace {

template <class To, class From>
std::basic_string<To> Convert(std::basic_string_view<From> text) {
    namespace utf = boost::locale::utf;
    constexpr utf::code_point REPLACEMENT = 0xFFFD;

    std::basic_string<To> converted;
    for (auto position = text.begin(); position != text.end();) {
        const auto start = position;
        utf::code_point character = utf::utf_traits<From>::decode(position, text.end());
        if (character == utf::illegal || character == utf::incomplete) {
            character = REPLACEMENT;
            // Decoding may have moved past several units. Going on just one after the start keeps
            // what follows a broken lead byte: C3 41 gives U+FFFD and then "A".
            position = start + 1;
        }
        utf::utf_traits<To>::encode(character, std::back_inserter(converted));
    }
    return converted;
}

} // namespace

std::u32string Unicode::Decode(std::string_view utf8) {
    return Convert<char32_t>(utf8);
}

std::string Unicode::Encode(std::u32string_view characters) {
    return Convert<char>(characters);
}

std::u16string Unicode::ToUtf16(std::string_view utf8) {
    return Convert<char16_t>(utf8);
}

std::string Unicode::FromUtf16(std::u16string_view utf16) {
    return Convert<char>(utf16);
}

char32_t Unicode::ToUpper(char32_t character) {
    // Built once, on the first call; the constructor throws if the platform lacks this locale.
    static const std::locale UNICODE("C.UTF-8");
    return static_cast<char32_t>(std::toupper(static_cast<wchar_t>(character), UNICODE));
}

} // namespace QuillmereGames::Fernhollow::Utils
