/*
 * Holds the parts of content reading that need no template: parsing single values strictly and
 * asking the current `Content` for shared assets and documents. `Reader` picks the function by
 * type and converts the result. Text has to match in full, and a mismatch ends in `Fail` at the
 * node's place.
 */
#include "engine/scene/Reader.h"

#include "engine/scene/Content.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace QuillmereGames::Fernhollow::Engine::detail {

namespace {
// `from_chars` stops at the first character it cannot use, so the end is compared as well: '12.5'
// read as an integer stops at the point and is refused. Leading blanks and a plus sign are refused
// too.
template <class T, class... Options>
bool ParseWhole(std::string_view text, T& value, Options... options) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    return error == std::errc() && end == text.data() + text.size();
}
} // namespace

bool ReadBool(const Node& node) {
    if (node.Text() != "true" && node.Text() != "false")
        node.Fail("expected true or false, not '" + node.Text() + "'");
    return node.Text() == "true";
}

// The bounds are those of the target type, so 300 for an 8-bit unsigned field fails here instead
// of wrapping in the caller's conversion.
long long ReadInteger(const Node& node, long double least, long double most) {
    long long value = 0;
    if (!ParseWhole(node.Text(), value) || value < least || value > most)
        node.Fail("expected a whole number in range, not '" + node.Text() + "'");
    return value;
}

double ReadNumber(const Node& node) {
    double value = 0;
    // `from_chars` accepts 'inf' and 'nan', so these have to be excluded separately.
    if (!ParseWhole(node.Text(), value) || !std::isfinite(value))
        node.Fail("expected a number, not '" + node.Text() + "'");
    return value;
}

// A single number fills the whole vector: 2 read as a `Vec3` gives (2, 2, 2). Components beyond
// `length` are cut off by the caller.
Vec4 ReadVector(const Node& node, int length) {
    if (node.IsScalar())
        return Vec4(static_cast<float>(ReadNumber(node)));
    if (std::ssize(node.Items()) != length)
        node.Fail("expected " + std::to_string(length) + " numbers");
    Vec4 vector(0);
    for (int i = 0; i < length; ++i)
        vector[i] = static_cast<float>(ReadNumber(node.Items()[i]));
    return vector;
}

Color ReadColor(const Node& node) {
    // The form [colour, alpha], where the colour may be in any form this function reads.
    if (node.IsList() && node.Items().size() == 2)
        return ReadColor(node.Items()[0]).WithAlpha(static_cast<float>(ReadNumber(node.Items()[1])));

    const std::string& text = node.Text();
    if (text == "white" || text == "black" || text == "clear")
        return text == "white" ? Color{} : Color{0, 0, 0, text == "black" ? 1.0f : 0.0f};

    std::string digits = text.substr(text.starts_with('#') ? 1 : 0);
    // Six digits mean opaque: 5F7566 becomes 5F7566FF, so red is 0x5F / 255, about 0.37, and alpha
    // is 1.
    if (digits.size() == 6)
        digits += "FF";
    std::uint32_t rgba = 0;
    if (digits.size() != 8 || !ParseWhole(digits, rgba, 16))
        node.Fail("expected a colour such as 5F7566, not '" + text + "'");
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// The position in `names` is the enumerator's value, so names must stay in value order. An empty
// name marks a gap, which is neither matched nor offered among the choices.
int ReadEnumerator(const Node& node, std::span<const std::string_view> names) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    std::string choices;
    for (size_t value = 0; value < names.size(); ++value) {
        if (names[value].empty())
            continue;
        if (std::ranges::equal(names[value], node.Text(), sameLetter))
            return static_cast<int>(value);
        choices += (choices.empty() ? "" : ", ") + std::string(names[value]);
    }
    node.Fail("'" + node.Text() + "' is not one of " + choices);
}

std::shared_ptr<void> ReadAsset(const std::type_info& type, const Node& file,
                                const std::function<std::shared_ptr<void>()>& load) {
    // The type is part of the key: one file read as two asset types must not share an entry, as
    // the stored pointer is untyped.
    return Content::Current().Asset<void>(type.name() + (":" + file.Text()), load);
}

Node ReadDocument(const Node& file) {
    return Content::Current().Document(file.Text(), file);
}

} // namespace QuillmereGames::Fernhollow::Engine::detail
