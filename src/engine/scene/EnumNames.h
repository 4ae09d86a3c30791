#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace QuillmereGames::Fernhollow::Engine {

namespace detail {

/// Cuts the enumerator out of "... [VALUE = Scope::Name]". A value without a name is spelt as a cast.
template <auto VALUE>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("VALUE = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, int... VALUES>
constexpr auto EnumNames(std::integer_sequence<int, VALUES...>) {
    return std::array{EnumeratorName<static_cast<Enum>(VALUES)>()...};
}

} // namespace detail

/// The names of an `enum class` by value, for the values 0 to 31; empty where there is no enumerator.
template <class Enum>
constexpr auto ENUM_NAMES = detail::EnumNames<Enum>(std::make_integer_sequence<int, 32>());

} // namespace QuillmereGames::Fernhollow::Engine
