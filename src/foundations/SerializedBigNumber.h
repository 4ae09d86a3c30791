#pragma once

#include "foundations/BigNumber.h"

namespace QuillmereGames::Fernhollow {

/// An amount kept as plain or suffixed text, such as 250 or 1.5K: the type of an authored amount.
class SerializedBigNumber {
public:
    SerializedBigNumber() = default;

    /// The text is not checked until it is converted.
    SerializedBigNumber(std::string text) : _serializedValue(std::move(text)) {}
    SerializedBigNumber(const char* text) : _serializedValue(text) {}

    /// Keeps no more than two decimals of the suffix's unit.
    SerializedBigNumber(const BigNumber& amount);

    /// Checks the text at once, so that a mistake in content fails its load.
    static SerializedBigNumber Parse(std::string text);

    const std::string& Text() const { return _serializedValue; }
    BigNumber Value() const { return BigNumber(std::string_view(_serializedValue)); }
    operator BigNumber() const { return Value(); }

private:
    std::string _serializedValue;
};

} // namespace QuillmereGames::Fernhollow
