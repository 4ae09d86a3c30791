#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Engine {

/// One line of a model. It reads the line's values, in which numbers may be formulas over the model's parameters and
/// colours may be names from the palette, and keeps track of the keys that nobody has asked for.
class ShapeLine {
public:
    ShapeLine(Node line, Node parameters);

    /// The first key, which says what the line is, and its value.
    const Node& Kind() const { return line.Entries().front().key; }
    const Node& Value() const { return line.Entries().front().value; }

    /// Nothing when the key is absent.
    Node Take(std::string_view key);
    float Number(std::string_view key, float fallback);
    bool Flag(std::string_view key);
    std::optional<Color> Paint(std::string_view key);

    float Number(const Node& value) const;
    int Count(const Node& value, int least, int most) const;
    /// A list of `least` to `most` numbers, padded with zeros. One number alone stands for all when `least` is 1.
    Vec4 Numbers(const Node& value, int least, int most) const;

    /// The entries not taken so far, with their formulas worked out.
    Node TakeRest();
    void RefuseRest() const;

private:
    std::optional<float> Evaluate(const std::string& text) const;
    Node WorkedOut(const Node& value) const;

    Node line;
    Node parameters;
    std::vector<Node::Entry> untaken;
};

} // namespace QuillmereGames::Fernhollow::Engine
