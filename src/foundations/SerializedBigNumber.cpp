/*
 * Stores amounts in their suffixed form and checks authored texts by a trial conversion.
 */
#include "foundations/SerializedBigNumber.h"

#include "foundations/MathUtils.h"

namespace QuillmereGames::Fernhollow {

SerializedBigNumber::SerializedBigNumber(const BigNumber& amount)
    : _serializedValue(Utils::MathUtils::PrefixBigNumber(amount)) {}

SerializedBigNumber SerializedBigNumber::Parse(std::string text) {
    // Called only for its failure; the text is kept as written.
    Utils::MathUtils::DePrefixBigNumber(text);
    return text;
}

} // namespace QuillmereGames::Fernhollow
