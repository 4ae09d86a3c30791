/*
 * Evaluates a formula by recursive descent, eating the text from the front. Sums call products and
 * products call operands, so `12 - 4 / 2` gives 10, and a bracket starts again at the sum. Faults
 * travel as NaN, so the steps between need no checks.
 */
#include "engine/render/shapes/Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// A fault anywhere spreads through the arithmetic to the result.
constexpr float FAULT = std::numeric_limits<float>::quiet_NaN();

} // namespace

std::optional<float> Formula::Evaluate(std::string_view text, const Lookup& lookup) {
    Formula formula(text, lookup);
    const float value = formula.Sum();
    // Text left over, as in `2 3`, or an infinite value, as from `1/0`, means there is no result.
    return formula.rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

float Formula::Sum() {
    for (float value = Product();;) {
        if (Take('+'))
            value += Product();
        else if (Take('-'))
            value -= Product();
        else
            return value;
    }
}

float Formula::Product() {
    for (float value = Operand();;) {
        if (Take('*'))
            value *= Operand();
        else if (Take('/'))
            value /= Operand();
        else
            return value;
    }
}

float Formula::Operand() {
    if (Take('-'))
        return -Operand();
    if (Take('(')) {
        const float value = Sum();
        return Take(')') ? value : FAULT;
    }
    const auto nameEnd = std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalpha(c); });
    if (const std::string_view name(rest.begin(), nameEnd); !name.empty()) {
        rest.remove_prefix(name.size());
        return lookup(name).value_or(FAULT);
    }
    float value = FAULT;
    // When no number can be read, `value` keeps its fault.
    rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
    return value;
}

// Leading spaces go even when the symbol does not match, so names and numbers are read from their
// first character.
bool Formula::Take(char symbol) {
    while (rest.starts_with(' '))
        rest.remove_prefix(1);
    if (!rest.starts_with(symbol))
        return false;
    rest.remove_prefix(1);
    return true;
}

} // namespace QuillmereGames::Fernhollow::Engine
