/*
 * Turns UTF-8 text, with or without markup, into letters that point to their style by index. At
 * each '<', FromMarkup() offers what lies before the next '>' to OpenTags. What is not a tag goes
 * to AppendLiteral() as a run, in the style that the open tags give at that moment. The tags are
 * kept in one stack per kind and live for a single call.
 */
#include "engine/ui/text/StyledText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// Counts both brackets. A '<' without a '>' this near is plain text, so the search stays short.
constexpr std::size_t LONGEST_TAG = 32;
constexpr float LARGEST_SIZE = 512;
constexpr int BOLD = 700;

// Needs a text that is not empty, and takes at least one byte, so loops over it end. The byte that
// breaks a sequence is left for the next call: E2 82 41 gives U+FFFD and then 'A'.
char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t LEAST_BY_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte tell the length: C3 is 11000011, so 2. A single one marks
    // a continuation byte, which cannot begin a letter.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return StyledText::REPLACEMENT;

    // Keeps the payload bits of the lead. For C3 A9 that is 3, and 3 << 6 | 0x29 gives E9, an 'é'.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return StyledText::REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses letters written with more bytes than they need, such as C0 80 for 0, as well as
    // surrogates.
    return code < LEAST_BY_LENGTH[length] || code > 0x10FFFF || surrogate ? StyledText::REPLACEMENT : code;
}

// The number must take up the whole text, so "12a" gives nothing.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<float> ParseSize(std::string_view text, float base) {
    const bool relative = text.ends_with('%');
    text.remove_suffix(relative ? 1 : text.ends_with("px") ? 2 : 0);
    const auto number = ParseWhole<float>(text);
    // Written as a negation so that "nan", which the parser accepts, is refused too.
    if (!number || !(*number > 0))
        return std::nullopt;
    // A percentage refers to the base style, not to an enclosing tag, so nested ones do not
    // multiply: with a base of 18, "50%" is 9 at any depth.
    return std::min(relative ? base * *number / 100 : *number, LARGEST_SIZE);
}

std::optional<int> ParseWeight(std::string_view text) {
    const auto weight = ParseWhole<int>(text);
    return weight && *weight >= 100 && *weight <= 900 ? weight : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text == "white")
        return Color{1, 1, 1, 1};
    if (text == "black")
        return Color{0, 0, 0, 1};
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const auto digits = ParseWhole<std::uint32_t>(text.substr(1), 16);
    if (!digits)
        return std::nullopt;
    // Six digits get a full alpha: 5F7566 becomes 5F7566FF.
    const std::uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xFF : *digits;
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open, kind by kind.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& base) : base(base) {}

    /// False if this is not a tag.
    bool Apply(std::string_view tag) {
        // A known name with an unusable value also gives false, so `<size=abc>` appears as text.
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        if (tag == "b")
            return Open(bolds, std::optional(BOLD));
        if (name == "size")
            return Open(sizes, ParseSize(value, base.size));
        if (name == "color")
            return Open(colors, ParseColor(value));
        if (name == "font-weight")
            return Open(weights, ParseWeight(value));
        return (tag == "/b" && Close(bolds)) || (tag == "/size" && Close(sizes)) ||
               (tag == "/color" && Close(colors)) || (tag == "/font-weight" && Close(weights));
    }

    TextStyle Style() const {
        const int weight = weights.empty() ? base.weight : weights.back();
        // Bold raises the weight to at least 700 but leaves a heavier one, such as 900, alone.
        return {sizes.empty() ? base.size : sizes.back(), bolds.empty() ? weight : std::max(weight, BOLD),
                colors.empty() ? base.color : colors.back()};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& values, std::optional<T> value) {
        if (value)
            values.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& values) {
        // A closing tag with nothing to close changes nothing, but is still taken as a tag and not
        // shown.
        if (!values.empty())
            values.pop_back();
        return true;
    }

    TextStyle base;
    std::vector<int> bolds, weights;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

} // namespace

StyledText StyledText::FromMarkup(std::string_view text, const TextStyle& base) {
    StyledText styled;
    OpenTags tags(base);
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.substr(0, LONGEST_TAG).find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            // The search starts at 1 so that a refused '<' is itself taken and the loop moves on.
            // In "<<b>x" the first run is "<", and then `<b>` is seen as a tag.
            const std::string_view run = text.substr(0, text.find('<', 1));
            styled.AppendLiteral(run, tags.Style());
            text.remove_prefix(run.size());
        }
    }
    return styled;
}

void StyledText::AppendLiteral(std::string_view text, const TextStyle& style) {
    // Equal neighbouring runs share one style. The index given to each letter below is that of the
    // last style, so it must be in place first.
    if (styles.empty() || styles.back() != style)
        styles.push_back(style);
    while (!text.empty())
        letters.push_back({TakeCodePoint(text), static_cast<int>(styles.size()) - 1});
}

} // namespace QuillmereGames::Fernhollow::Engine
