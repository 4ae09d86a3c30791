/*
 * Consumes text from the front of `rest`. `Accept` and `Digits` shorten it, the other readers
 * build on those two, and a mismatch ends in `Fail`, which quotes from `text`, not from what is
 * left.
 */
#include "engine/base/TextScanner.h"

#include "engine/base/Errors.h"

#include <fmt/core.h>

#include <charconv>

namespace QuillmereGames::Fernhollow::Engine {

bool TextScanner::Accept(char character) {
    if (!rest.starts_with(character))
        return false;
    rest.remove_prefix(1);
    return true;
}

void TextScanner::Expect(char character) {
    if (!Accept(character))
        Fail();
}

void TextScanner::ExpectEnd() const {
    if (!rest.empty())
        Fail();
}

bool TextScanner::Minus() {
    // A plus ends the test, so in `+-5` the minus stays in `rest`.
    return !Accept('+') && Accept('-');
}

std::string_view TextScanner::Digits() {
    const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    rest.remove_prefix(digits.size());
    return digits;
}

int TextScanner::Number(int least, int most) {
    const std::string_view digits = Digits();
    int number = 0;
    // Having no digits and overflowing an `int` both set `ec`, so either fails even where 0 lies
    // within the bounds.
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (result.ec != std::errc() || number < least || number > most)
        Fail();
    return number;
}

void TextScanner::Fail() const {
    throw FormatError(fmt::format("'{}' is not {}.", Excerpt(text), expected));
}

} // namespace QuillmereGames::Fernhollow::Engine
