/*
 * Edits texts as whole characters, decoded from UTF-8 and encoded again, so that no letter of
 * several bytes is split. Only the replacement of spaces goes byte by byte, which works because a
 * space byte is never part of a longer UTF-8 character.
 */
#include "foundations/StringExtensions.h"

#include "foundations/Unicode.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Utils {

std::string StringExtensions::ReplaceLast(std::string_view value, std::string_view searchWord,
                                          std::string_view replaceWord, StringComparison comparison) {
    // Upper case is applied one character for one, so a position found in the changed copy also
    // fits the original, whose own case is kept.
    const auto comparable = [comparison](std::u32string text) {
        if (comparison == StringComparison::OrdinalIgnoreCase)
            std::transform(text.begin(), text.end(), text.begin(), Unicode::ToUpper);
        return text;
    };
    std::u32string text = Unicode::Decode(value);
    const std::u32string word = Unicode::Decode(searchWord);
    const auto position = comparable(text).rfind(comparable(word));
    if (position == text.npos)
        return std::string(value);
    return Unicode::Encode(text.replace(position, word.size(), Unicode::Decode(replaceWord)));
}

std::string StringExtensions::Unbroken(std::string_view value) {
    std::string text;
    for (const char letter : value)
        text += letter == ' ' ? std::string_view("\u00A0") : std::string_view(&letter, 1);
    return text;
}

std::string StringExtensions::UppercaseFirst(std::string_view value) {
    std::u32string text = Unicode::Decode(value);
    // An empty text has no first character to refer to.
    if (!text.empty())
        text.front() = Unicode::ToUpper(text.front());
    return Unicode::Encode(text);
}

} // namespace QuillmereGames::Fernhollow::Utils
