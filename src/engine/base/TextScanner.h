#pragma once

#include <string_view>

namespace QuillmereGames::Fernhollow::Engine {

/// The text without its leading and trailing blanks.
constexpr std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(BLANKS);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// Reads a number, a date or a span from left to right, the same in every locale. Blanks around the text are ignored;
/// whatever does not fit is a `FormatError` that quotes the text.
class TextScanner {
public:
    /// `expected` completes the sentence "This is not ...".
    TextScanner(std::string_view text, std::string_view expected)
        : text(text), expected(expected), rest(Trimmed(text)) {}

    /// Passes over the character if it comes next.
    bool Accept(char character);
    void Expect(char character);
    void ExpectEnd() const;

    /// Passes over an optional sign, and tells whether it was a minus.
    bool Minus();

    /// The digits that come next, if any.
    std::string_view Digits();
    int Number(int least, int most);

    [[noreturn]] void Fail() const;

private:
    std::string_view text, expected, rest;
};

} // namespace QuillmereGames::Fernhollow::Engine
