#pragma once

#include "foundations/BigNumber.h"

#include <ostream>

namespace QuillmereGames::Fernhollow {

/// Lets a failed expectation show an amount with all four of its decimals.
inline void PrintTo(const BigNumber& amount, std::ostream* out) {
    *out << (amount * BigNumber::PRECISION).ToString() << "e-4";
}

} // namespace QuillmereGames::Fernhollow
