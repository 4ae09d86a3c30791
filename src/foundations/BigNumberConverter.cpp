/*
 * Writes amounts as strings with at most two decimals, and reads them back through the parser for
 * suffixed text.
 */
#include "foundations/BigNumberConverter.h"

#include "foundations/MathUtils.h"

#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Utils {

nlohmann::ordered_json BigNumberConverter::Write(const BigNumber& amount) {
    return amount.ToString();
}

BigNumber BigNumberConverter::Read(const nlohmann::ordered_json& json) {
    if (json.is_null())
        return BigNumber::ZERO;
    // A bare number goes in as its JSON text, so 1500 and "1500" read alike.
    return MathUtils::DePrefixBigNumber(json.is_string() ? json.get<std::string>() : json.dump());
}

} // namespace QuillmereGames::Fernhollow::Utils
