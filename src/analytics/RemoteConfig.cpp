/*
 * Loads the remote values and turns their texts into flags and numbers. Init applies the defaults,
 * then fetches and activates the remote values and reports the split test through
 * AnalyticsManager. The typed readers all go through Text, which looks the key up anew on each
 * call, and the numeric ones then through ParseNumber.
 */
#include "analytics/RemoteConfig.h"

#include "analytics/AnalyticsManager.h"
#include "foundations/Logger.h"
#include "platform/RemoteConfiguration.h"

#include <fmt/core.h>
#include <strings.h>

#include <charconv>

namespace QuillmereGames::Fernhollow::Database {

namespace {

constexpr auto CACHE_EXPIRATION = Engine::TimeSpan::FromHours(12);

Platform::RemoteConfiguration& Backend() {
    return Engine::Service<Platform::RemoteConfiguration>();
}

Engine::OverflowError OutOfRange(const std::string& key, const std::string& text) {
    return Engine::OverflowError(fmt::format("The remote value of '{}' is out of range: {}", key, text));
}

template <class T>
T ParseNumber(const std::string& key, const std::string& text) {
    // An empty text, which is also what an absent key gives, reads as zero. Otherwise the whole
    // text must be the number: "12" passes, while "12a", " 12" and "+12" raise a FormatError.
    T number{};
    if (text.empty())
        return number;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc::result_out_of_range)
        throw OutOfRange(key, text);
    if (error != std::errc() || stop != end)
        throw Engine::FormatError(fmt::format("The remote value of '{}' is not a number: '{}'", key, text));
    return number;
}

} // namespace

Engine::Task<> RemoteConfig::Init(Defaults defaults) {
    Platform::RemoteConfiguration::Values texts;
    for (const auto& [key, value] : defaults)
        texts[key] = std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
    co_await Backend().SetDefaults(std::move(texts));
    // Must come before the fetch, because FetchAndReport reads the split test through Text, which
    // throws while this is false.
    hasDefaults = true;

    try {
        co_await FetchAndReport();
    } catch (...) {
        Logger::LogExceptionOnMainThread(std::current_exception(), "Failed to fetch remote config.");
    }
    // Set after a failed fetch too, so that those who wait for it go on with the values at hand.
    initialized = true;
}

Engine::Task<> RemoteConfig::FetchAndReport() const {
    co_await Backend().Fetch(CACHE_EXPIRATION);
    co_await Backend().Activate();

    std::string listing = "Full Config: \n";
    for (const auto& [key, value] : Backend().AllValues())
        listing += fmt::format("{} = {};\n", key, value);
    Logger::LogOnMainThread(std::move(listing));
    Analytics::AnalyticsManager::Instance().OnConfigReceived(Text(SPLIT_TEST_KEY));
}

std::string RemoteConfig::Text(const std::string& key) const {
    if (!hasDefaults)
        throw Engine::InvalidOperationError("The remote value of '" + key + "' was read before Init.");
    const auto& values = Backend().AllValues();
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

bool RemoteConfig::Flag(const std::string& key) const {
    const std::string text = Text(key);
    // Only "1" and "true", in any case, count as set; "yes" or "2" reads as false without an
    // error.
    return text == "1" || strcasecmp(text.c_str(), "true") == 0;
}

std::int64_t RemoteConfig::Integer(const std::string& key, std::int64_t least, std::int64_t most) const {
    const std::string text = Text(key);
    const auto number = ParseNumber<std::int64_t>(key, text);
    // The text is parsed with 64 bits and then held to the limits of the caller's type, so 300
    // fails for an 8-bit integer instead of being cut by the cast in Fetch.
    if (number < least || number > most)
        throw OutOfRange(key, text);
    return number;
}

double RemoteConfig::Number(const std::string& key) const {
    return ParseNumber<double>(key, Text(key));
}

} // namespace QuillmereGames::Fernhollow::Database
