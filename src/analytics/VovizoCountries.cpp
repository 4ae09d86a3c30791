/*
 * Looks a country code up in a fixed list and answers with one of two thresholds.
 */
#include "analytics/VovizoCountries.h"

#include <algorithm>
#include <cctype>

namespace QuillmereGames::Fernhollow::Analytics {

namespace {
constexpr std::string_view TIER_1[] = {"qa", "as", "us", "gf", "gl", "nz", "gu", "ad", "tw", "je",
                                       "mq", "gg", "hk", "au", "kr", "jp", "ca", "ch", "mv", "fo",
                                       "gb", "kw", "il", "dk", "bd", "de", "no", "at", "se", "pr"};
} // namespace

float VovizoCountries::GetThreshold(std::string countryCode) {
    // The list is in lower case, so "US" has to become "us" to match. The cast matters because
    // `tolower` is undefined for a negative `char`.
    for (char& letter : countryCode)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return std::find(std::begin(TIER_1), std::end(TIER_1), countryCode) != std::end(TIER_1) ? 0.09f : 0.01f;
}

} // namespace QuillmereGames::Fernhollow::Analytics
