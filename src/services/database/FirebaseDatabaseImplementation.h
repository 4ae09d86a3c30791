#pragma once

#include "services/database/CacheManager.h"
#include "services/database/IDatabase.h"

namespace QuillmereGames::Fernhollow::Database {

/// The database over the platform's `RealtimeDatabase`, with its cache in the device's preferences.
class FirebaseDatabaseImplementation : public IDatabase {
public:
    static constexpr const char* CACHE_PREFIX = "db_";

    Engine::Task<bool> Delete(DatabaseSettings settings) override;
    Data::CacheManager& Cache() override { return cache; }

private:
    Engine::Task<> InternalFetch(DatabaseSettings settings, Form form, Reader read) override;
    Engine::Task<> InternalSet(Json value, Form form, DatabaseSettings settings) override;

    /// The entry, if the settings use the cache and it is young enough.
    std::optional<Data::CacheItem> TryGetFromCache(const DatabaseSettings& settings) const;
    Engine::Task<> GetFromCloud(DatabaseSettings settings, Form form, Reader read);

    static std::string CachedText(const Json& value, Form form);
    static Json ParseValue(const std::string& cachedText, Form form);

    Data::CacheManager cache{CACHE_PREFIX};
};

} // namespace QuillmereGames::Fernhollow::Database
