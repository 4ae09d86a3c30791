#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace QuillmereGames::Fernhollow {

/// For saved counters: a sum that does not fit stops at the end of the type's range.
template <std::integral T>
constexpr T SaturatingAdd(T counter, std::type_identity_t<T> amount) {
    T sum;
    if (!__builtin_add_overflow(counter, amount, &sum))
        return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace QuillmereGames::Fernhollow
