/*
 * Moves configuration values through three stages. Fetch puts the server's answer in `fetched`,
 * Activate makes it current and caches it in the preferences, and SetDefaults brings the cached
 * answer back at a start. Defaults fill the gaps of whichever answer is in use, as they stand when
 * Use runs, so they have to be set before Activate.
 */
#include "platform/local/LocalRemoteConfiguration.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Content.h"
#include "platform/JsonText.h"
#include "platform/Preferences.h"
#include "platform/local/LocalRealtimeDatabase.h"

#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Platform {

using Engine::Service;
using Engine::Task;

namespace {

constexpr const char* SERVER_NODE = "remote_config";

RemoteConfiguration::Values ServerValues(const std::optional<std::string>& cloudNode) {
    RemoteConfiguration::Values values;
    const Engine::Node shipped = Engine::Content::Current().Document("backend/remote_config.yaml");
    for (const auto& [key, value] : shipped.Entries())
        values[key.Text()] = value.IsNull() ? "" : value.Text();
    // A missing cloud node counts as an empty object, which leaves the shipped values as they are.
    const Json changed = JsonText::Parse(cloudNode.value_or("{}"));
    // Strings are taken without their JSON quotes, and other values as JSON text: both `5` and
    // `"5"` give the text 5.
    for (const auto& entry : changed.items())
        values[entry.key()] =
            entry.value().is_string() ? entry.value().get<std::string>() : JsonText::Write(entry.value());
    return values;
}

} // namespace

Task<> LocalRemoteConfiguration::SetDefaults(Values values) {
    defaults = std::move(values);
    // Without a readable cache an empty answer is used, which leaves just the defaults.
    Use(ReadCache().value_or(Answer()).values);
    co_return;
}

Task<> LocalRemoteConfiguration::Fetch(Engine::TimeSpan cacheExpiration) {
    // Taken before the wait, so an answer's age counts from the request. An expiration of zero
    // always asks the server, since no age is below it.
    const Engine::DateTime now = Engine::Clock::UtcNow();
    // An answer from the future, after the clock was set back, would otherwise be kept for as long as that was.
    if (const auto cached = ReadCache(); cached && cached->time <= now && now - cached->time < cacheExpiration)
        co_return;
    const auto cloudNode = co_await Service<LocalRealtimeDatabase>().Read(SERVER_NODE);
    fetched = {now, ServerValues(cloudNode)};
}

Task<> LocalRemoteConfiguration::Activate() {
    // Emptying `fetched` makes a second call without a new fetch do nothing.
    if (const auto answer = std::exchange(fetched, std::nullopt)) {
        Use(answer->values);
        // Caches the answer without the defaults merged into `current`, so that defaults changed
        // later still apply.
        const Json cache = {{"time", answer->time.ToString()}, {"values", answer->values}};
        Service<Preferences>().SetString(CACHE_KEY, cache.dump());
    }
    co_return;
}

void LocalRemoteConfiguration::SetServerValue(const std::string& key, const std::string& value) const {
    // `dump` adds the quotes and escapes that make the text a JSON string.
    Service<LocalRealtimeDatabase>().WriteNow(SERVER_NODE + ("/" + key), Json(value).dump());
}

std::optional<LocalRemoteConfiguration::Answer> LocalRemoteConfiguration::ReadCache() {
    const auto text = Service<Preferences>().Find(CACHE_KEY);
    if (!text)
        return std::nullopt;
    // Broken JSON, a missing member or an unreadable time counts as no cache, so the next Fetch
    // asks the server.
    try {
        const Json cache = JsonText::Parse(*text);
        return Answer{Engine::DateTime::Parse(cache.at("time").get<std::string>()), cache.at("values").get<Values>()};
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("The cached remote configuration is damaged: ") + error.what());
        return std::nullopt;
    }
}

void LocalRemoteConfiguration::Use(Values active) {
    current = std::move(active);
    // `insert` skips keys that are already there, so a default never replaces a value from the
    // answer.
    current.insert(defaults.begin(), defaults.end());
}

} // namespace QuillmereGames::Fernhollow::Platform
