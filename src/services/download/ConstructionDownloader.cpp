/*
 * Gets the construction settings from the web or, failing that, from the copy in the preferences.
 * Download chooses the address and hands it to DownloadFrom, which fills in the version, tries the
 * two sources in turn and throws when neither gives a result. Both sources go through the same
 * parser, and their failures arrive as an empty optional rather than as exceptions.
 */
#include "services/download/ConstructionDownloader.h"

#include "analytics/RemoteConfig.h"
#include "engine/async/Waits.h"
#include "engine/base/Services.h"
#include "foundations/Logger.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"

namespace QuillmereGames::Fernhollow::Initialization {

namespace {
using Downloader = ConstructionDownloader;

/// The template comes from outside, so it is searched and never used as a format.
std::string GetJsonUrl(std::string url) {
    constexpr std::string_view PLACEHOLDER = "{0}";
    // The search goes on behind the digit just written, so "v{0}/a{0}.json" becomes "v1/a1.json"
    // and the loop ends.
    for (auto at = url.find(PLACEHOLDER); at != url.npos; at = url.find(PLACEHOLDER, at + 1))
        url.replace(at, PLACEHOLDER.size(), std::to_string(Downloader::JSON_VERSION));
    return url;
}

void WarnOf(const std::exception& error) {
    Logger::LogWarningOnMainThread(std::string("Failed to fetch latest json. Exception: ") + error.what() + "\n" +
                                   Engine::StackTraceOf(error));
}

// A failure to store is logged and goes no further, so the document just downloaded still reaches
// the caller.
void CacheJson(const std::string& json) try {
    auto& preferences = Engine::Service<Platform::Preferences>();
    preferences.SetString(Downloader::CACHED_JSON_KEY, json);
    preferences.SetInt(Downloader::CACHED_JSON_VERSION_KEY, Downloader::JSON_VERSION);
} catch (const std::exception&) {
    Logger::LogExceptionOnMainThread(std::current_exception(), "The construction settings could not be kept.");
}

Engine::Task<std::optional<ConstructionResult>> FetchRemote(std::string url) {
    try {
        const std::string json = co_await Engine::Service<Platform::WebClient>().Get(url);
        // Parsing comes before storing: a document that cannot be used throws here and leaves the
        // earlier copy in place.
        auto result = ConstructionResult::FromJson(json);
        CacheJson(json);
        co_return result;
    } catch (const std::exception& error) {
        WarnOf(error);
    }
    co_return std::nullopt;
}

std::optional<ConstructionResult> FetchCached() try {
    auto& preferences = Engine::Service<Platform::Preferences>();
    if (preferences.GetInt(Downloader::CACHED_JSON_VERSION_KEY) != Downloader::JSON_VERSION)
        return std::nullopt;
    return ConstructionResult::FromJson(preferences.GetString(Downloader::CACHED_JSON_KEY));
} catch (const std::exception& error) {
    // A copy that no longer parses counts as no copy at all, and DownloadFrom then reports the
    // failure.
    WarnOf(error);
    return std::nullopt;
}
/// A fetched address comes from outside and may only name a web page. The built-in one names a file of the content
/// folder, which the web client finds there.
std::string ChosenJsonUrl() {
    std::string builtIn = Platform::Setting("constructionJsonUrl");
    std::string url = Database::RemoteConfig::Instance().Fetch<std::string>(Downloader::JSON_URL_CONFIG_PROPERTY);
    if (url == builtIn || url.starts_with("https://") || url.starts_with("http://"))
        return url;
    Logger::LogWarningOnMainThread("The construction settings address \"" + url +
                                   "\" is no web address, so the built-in one is used.");
    return builtIn;
}
} // namespace

Engine::Task<ConstructionResult> ConstructionDownloader::Download() {
    // The switch comes first so that the remote configuration is read on the main thread,
    // whichever thread asked.
    co_await Engine::SwitchToMainThread();
    co_return co_await DownloadFrom(ChosenJsonUrl());
}

Engine::Task<ConstructionResult> ConstructionDownloader::DownloadFrom(std::string urlTemplate) {
    auto result = co_await FetchRemote(GetJsonUrl(std::move(urlTemplate)));
    if (!result)
        result = FetchCached();
    if (!result)
        throw Engine::Error("Could not locate appropriate construction json.");
    co_return std::move(*result);
}

} // namespace QuillmereGames::Fernhollow::Initialization
