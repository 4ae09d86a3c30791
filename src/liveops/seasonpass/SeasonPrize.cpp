/*
 * Builds prizes from their type and value texts, copies them and merges amounts of the same kind.
 * `Parse` picks the class by its type text and reads the value in that kind's format, which is the
 * one its `ValueText` writes, so a saved prize can be read back.
 */
#include "liveops/seasonpass/SeasonPrize.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "foundations/MathUtils.h"
#include "foundations/SaturatingAdd.h"

#include <charconv>

namespace QuillmereGames::Fernhollow::SeasonPass {

namespace {

// Spaces at both ends are dropped, and the rest must be one number that fits the type. " 12 "
// gives 12, while "", "12a", "+5" and an overflowing value throw.
template <class Integer>
Integer ParseInteger(std::string_view text) {
    std::string_view digits = text.substr(0, text.find_last_not_of(' ') + 1);
    digits.remove_prefix(std::min(digits.find_first_not_of(' '), digits.size()));

    Integer number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc() || end != digits.end())
        throw Engine::FormatError("A season prize needs a whole number, not \"" + std::string(text) + "\".");
    return number;
}

// "2;3600" gives multiplier 2 for 3600 seconds. Text after a second separator is ignored; with no
// separator the seconds are empty, which throws.
std::shared_ptr<SeasonPrize> ParseBoost(std::string_view value) {
    const std::size_t separator = value.find(';');
    const std::string_view rest = separator == value.npos ? "" : value.substr(separator + 1);
    const int multiplier = ParseInteger<int>(value.substr(0, separator));
    return std::make_shared<SeasonBoostPrize>(multiplier, ParseInteger<std::int64_t>(rest.substr(0, rest.find(';'))));
}

} // namespace

// The type must match exactly, including case.
std::shared_ptr<SeasonPrize> SeasonPrize::Parse(const std::string& type, const std::string& value) {
    if (type == SeasonGemsPrize::TYPE)
        return std::make_shared<SeasonGemsPrize>(ParseInteger<int>(value));
    if (type == SeasonTimewarpPrize::TYPE)
        return std::make_shared<SeasonTimewarpPrize>(ParseInteger<std::int64_t>(value));
    if (type == SeasonSpinsPrize::TYPE)
        return std::make_shared<SeasonSpinsPrize>(ParseInteger<int>(value));
    if (type == SeasonBoostPrize::TYPE)
        return ParseBoost(value);
    if (type == SeasonCashPrize::TYPE)
        return std::make_shared<SeasonCashPrize>(Utils::MathUtils::DePrefixBigNumber(value));
    throw Engine::ArgumentError("Unknown season prize type: " + type);
}

// `CopySelf` supplies the kind and amount; the fields of the base class are added here, so new
// shared fields belong here too.
std::shared_ptr<SeasonPrize> SeasonPrize::Copy() const {
    auto copy = CopySelf();
    copy->Claimed = Claimed;
    copy->Stars = Stars;
    return copy;
}

void SeasonGemsPrize::Add(const SeasonGemsPrize& other) {
    // The saturating sum stops at the limit of the type instead of overflowing.
    Amount = SaturatingAdd(Amount, other.Amount);
}

void SeasonSpinsPrize::Add(const SeasonSpinsPrize& other) {
    Amount = SaturatingAdd(Amount, other.Amount);
}

void SeasonTimewarpPrize::Add(const SeasonTimewarpPrize& other) {
    Seconds = SaturatingAdd(Seconds, other.Seconds);
}

void SeasonBoostPrize::Add(const SeasonBoostPrize& other) {
    // Durations add up only at equal strength: 60 and 30 seconds of multiplier 2 make 90, but a
    // boost of 3 leaves this one unchanged.
    if (Multiplier == other.Multiplier)
        Seconds = SaturatingAdd(Seconds, other.Seconds);
    else
        Engine::Log::Error("Wrong multiplier!");
}

std::shared_ptr<SeasonPrize> SeasonBoostPrize::CopySelf() const {
    return std::make_shared<SeasonBoostPrize>(Multiplier, Seconds);
}

std::string SeasonCashPrize::ValueText() const {
    // `Parse` reads this text back, so digits beyond its two decimals do not survive a save.
    return Utils::MathUtils::PrefixBigNumber(Amount);
}

} // namespace QuillmereGames::Fernhollow::SeasonPass
