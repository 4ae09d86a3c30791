#pragma once

#include <string>

namespace QuillmereGames::Fernhollow::Analytics {

/// How much rewarded-ad revenue, in US dollars, adds up before it is reported. Countries of the first tier pay more
/// for an ad, and so wait for more.
class VovizoCountries {
public:
    /// Takes a two-letter code in any case. The empty code of a country that the ad service does not know is not of
    /// the first tier.
    static float GetThreshold(std::string countryCode);
};

} // namespace QuillmereGames::Fernhollow::Analytics
