#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace QuillmereGames::Fernhollow::Utils {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

/// Small operations on UTF-8 texts.
class StringExtensions {
public:
    /// The text is unchanged when `searchWord` does not occur.
    static std::string ReplaceLast(std::string_view value, std::string_view searchWord, std::string_view replaceWord,
                                   StringComparison comparison);

    static std::string UppercaseFirst(std::string_view value);
    /// Its spaces become no-break spaces, so that a label keeps it on one line.
    static std::string Unbroken(std::string_view value);

    /// `format` once for each entry, with its key as {0} and its value as {1}.
    static std::string ToFormattedString(const auto& items, std::string_view format) {
        std::string text;
        for (const auto& [key, value] : items)
            text += fmt::format(fmt::runtime(format), key, value);
        return text;
    }
};

} // namespace QuillmereGames::Fernhollow::Utils
