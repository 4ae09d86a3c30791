#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace QuillmereGames::Fernhollow::Engine {

/// Works out a number such as `width/2 + 0.1`: the four operations, brackets and names.
class Formula {
public:
    using Lookup = std::function<std::optional<float>(std::string_view name)>;

    /// Nothing when the text is no formula, uses an unknown name or has no finite value.
    static std::optional<float> Evaluate(std::string_view text, const Lookup& lookup);

private:
    Formula(std::string_view text, const Lookup& lookup) : rest(text), lookup(lookup) {}

    float Sum();
    float Product();
    float Operand();
    bool Take(char symbol);

    std::string_view rest;
    const Lookup& lookup;
};

} // namespace QuillmereGames::Fernhollow::Engine
