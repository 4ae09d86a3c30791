#include "services/database/FirebaseDatabaseImplementation.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "platform/RealtimeDatabase.h"

namespace QuillmereGames::Fernhollow::Database {

namespace {

Platform::RealtimeDatabase& Cloud() {
    return Engine::Service<Platform::RealtimeDatabase>();
}

const std::string& Existing(const std::optional<std::string>& text, const std::string& path) {
    if (!text)
        throw MissingNodeError("There is no node " + path + ".");
    return *text;
}

} // namespace

Engine::Task<> FirebaseDatabaseImplementation::InternalFetch(DatabaseSettings settings, Form form, Reader read) {
    if (const auto item = TryGetFromCache(settings))
        read(ParseValue(Existing(item->Json, settings.DatabasePath), form));
    else
        co_await GetFromCloud(settings, form, read);
}

std::optional<Data::CacheItem> FirebaseDatabaseImplementation::TryGetFromCache(const DatabaseSettings& settings) const {
    if (!settings.CacheDuration)
        return std::nullopt;
    if (settings.DatabasePath.empty()) {
        Engine::Log::Error("[DATABASE] Cache read error for : The request has no path.");
        return std::nullopt;
    }
    const auto item = cache.TryGetFromCache(settings.DatabasePath);
    return item && Engine::Clock::UtcNow() - item->WriteDate <= *settings.CacheDuration ? item : std::nullopt;
}

Engine::Task<> FirebaseDatabaseImplementation::GetFromCloud(DatabaseSettings settings, Form form, Reader read) {
    const std::string& path = settings.DatabasePath;
    const std::optional<std::string> text = co_await Cloud().Read(path);

    // A document is cached as it came, even when missing or unreadable; a primitive only once it has been read.
    if (settings.CacheDuration && form == Form::Document)
        cache.Write(path, text);
    const Json value = JsonText::Parse(Existing(text, path));
    read(value);
    if (settings.CacheDuration && form != Form::Document)
        cache.Write(path, CachedText(value, form));
}

Engine::Task<> FirebaseDatabaseImplementation::InternalSet(Json value, Form form, DatabaseSettings settings) {
    try {
        co_await Cloud().Write(settings.DatabasePath, JsonText::WriteIndented(value));
        if (settings.CacheDuration)
            cache.Write(settings.DatabasePath, CachedText(value, form));
    } catch (...) {
        Engine::Log::Error("[DATABASE] Set Error to " + settings.DatabasePath + ": " +
                           Describe(std::current_exception()));
        throw;
    }
}

Engine::Task<bool> FirebaseDatabaseImplementation::Delete(DatabaseSettings settings) {
    try {
        co_await Cloud().Remove(settings.DatabasePath);
        cache.Delete(settings.DatabasePath);
        co_return true;
    } catch (...) {
        Engine::Log::Error("[DATABASE] Delete Error to " + settings.DatabasePath + ": " +
                           Describe(std::current_exception()));
        co_return false;
    }
}

std::string FirebaseDatabaseImplementation::CachedText(const Json& value, Form form) {
    if (form == Form::Boolean)
        return value.get<bool>() ? "True" : "False";
    return form == Form::Text ? FromJson<std::string>(value) : JsonText::WriteIndented(value);
}

Json FirebaseDatabaseImplementation::ParseValue(const std::string& cachedText, Form form) {
    if (form == Form::Boolean && (cachedText == "True" || cachedText == "False"))
        return cachedText == "True";
    return form == Form::Text ? Json(cachedText) : JsonText::Parse(cachedText);
}

} // namespace QuillmereGames::Fernhollow::Database
