#pragma once

#include "foundations/BigNumber.h"

#include <nlohmann/json_fwd.hpp>

namespace QuillmereGames::Fernhollow::Utils {

/// An amount in JSON, read leniently: a number or a suffixed text will do, and null is zero. Saves have a stricter
/// converter of their own.
class BigNumberConverter {
public:
    static nlohmann::ordered_json Write(const BigNumber& amount);
    static BigNumber Read(const nlohmann::ordered_json& json);
};

} // namespace QuillmereGames::Fernhollow::Utils
