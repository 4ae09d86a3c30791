/*
 * Gives typed access to the entries of one model line. The first entry is the line's kind and
 * value, and the others wait in a list that shrinks as keys are taken. Whatever is left at the end
 * is either handed on as a piece's arguments or refused as unknown, so a key must be taken even
 * where its value makes no difference.
 */
#include "engine/render/shapes/ShapeLine.h"

#include "engine/render/shapes/Formula.h"
#include "engine/scene/Content.h"
#include "engine/scene/Reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

constexpr const char* PALETTE_FILE = "models/palette.yaml";

std::optional<float> PlainNumber(std::string_view text) {
    // The lookup knows no names, so `1/2` gives 0.5 and `width` gives nothing.
    return Formula::Evaluate(text, [](std::string_view) { return std::nullopt; });
}

} // namespace

ShapeLine::ShapeLine(Node line, Node parameters) : line(std::move(line)), parameters(std::move(parameters)) {
    // The parameter of the same name has been moved from, so the member is meant here and below.
    const auto& entries = this->line.Entries();
    if (entries.empty() || entries.front().value.IsNull())
        this->line.Fail("expected a shape, such as {box: [2, 1, 2]}");
    untaken.assign(entries.begin() + 1, entries.end());
}

Node ShapeLine::Take(std::string_view key) {
    const auto found = std::ranges::find(untaken, key, [](const Node::Entry& entry) { return entry.key.Text(); });
    if (found == untaken.end())
        return {};
    Node value = found->value;
    // A second request for the same key finds nothing and gets the fallback.
    untaken.erase(found);
    return value;
}

float ShapeLine::Number(std::string_view key, float fallback) {
    const Node value = Take(key);
    return value.IsNull() ? fallback : Number(value);
}

bool ShapeLine::Flag(std::string_view key) {
    const Node value = Take(key);
    return !value.IsNull() && Read<bool>(value);
}

std::optional<Color> ShapeLine::Paint(std::string_view key) {
    const Node value = Take(key);
    if (value.IsNull())
        return std::nullopt;
    const Node named = Content::Current().Document(PALETTE_FILE, value)[value.Text()];
    // Text that is no name in the palette is read as a colour itself.
    return Read<Color>(named.IsNull() ? value : named);
}

float ShapeLine::Number(const Node& value) const {
    const std::optional<float> number = Evaluate(value.Text());
    if (!number)
        value.Fail("expected a number or a formula, not '" + value.Text() + "'");
    return *number;
}

int ShapeLine::Count(const Node& value, int least, int most) const {
    // Rounding comes before the range check, so 2.6 counts as 3.
    const long count = std::lround(Number(value));
    if (count < least || count > most)
        value.Fail(fmt::format("expected a count from {} to {}", least, most));
    return static_cast<int>(count);
}

Vec4 ShapeLine::Numbers(const Node& value, int least, int most) const {
    if (value.IsScalar() && least == 1)
        return Vec4(Number(value));
    const auto count = value.IsList() ? std::ssize(value.Items()) : 0;
    // With a `least` of 1, a list must be complete: for 1 to 3 numbers, `2` and `[2, 1, 2]` pass
    // but `[2, 1]` fails. For 2 to 3 numbers, `[2, 1]` passes and leaves the third at 0.
    if (count < (least == 1 ? most : least) || count > most)
        (value.IsNull() ? line : value).Fail(fmt::format("expected a list of {} numbers", most));
    Vec4 numbers(0);
    for (int i = 0; i < count; ++i)
        numbers[i] = Number(value.Items()[i]);
    return numbers;
}

Node ShapeLine::TakeRest() {
    for (Node::Entry& entry : untaken)
        entry.value = WorkedOut(entry.value);
    // Emptying the list here lets a later `RefuseRest` pass.
    return line.WithEntries(std::exchange(untaken, {}));
}

void ShapeLine::RefuseRest() const {
    if (!untaken.empty())
        untaken.front().key.Fail(fmt::format("a {} has no '{}'", Kind().Text(), untaken.front().key.Text()));
}

std::optional<float> ShapeLine::Evaluate(const std::string& text) const {
    return Formula::Evaluate(text, [this](std::string_view name) {
        const Node value = parameters[name];
        // A parameter's own text may be `1/2` but may not name another parameter, so lookups
        // cannot go round in circles.
        return value.IsScalar() ? PlainNumber(value.Text()) : std::nullopt;
    });
}

Node ShapeLine::WorkedOut(const Node& value) const {
    if (value.IsList()) {
        std::vector<Node> items;
        for (const Node& item : value.Items())
            items.push_back(WorkedOut(item));
        return value.WithItems(std::move(items));
    }
    // A plain number stays as it is written, since it may be a colour.
    const auto number = value.IsScalar() && !PlainNumber(value.Text()) ? Evaluate(value.Text()) : std::nullopt;
    // With `width` at 3, `width/2` becomes `1.5`. Text that gives no number, such as a colour's
    // name, passes through unchanged.
    return number ? value.WithText(fmt::format("{}", *number)) : value;
}

} // namespace QuillmereGames::Fernhollow::Engine
