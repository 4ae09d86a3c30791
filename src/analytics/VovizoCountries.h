#pragma once

#include <string>

namespace QuillmereGames::Fernhollow::Analytics {

/// How much rewarded-ad revenue, in US dollars, adds up before it is reported. Countries of the first tier pay more
/// for an ad, and so wait for more.
class VovizoCountries {
public:
    /// Takes a two-letter code in any case. An empty one is an `ArgumentError`.
    static float GetThreshold(std::string countryCode);
};

} // namespace QuillmereGames::Fernhollow::Analytics
