#pragma once

#include "engine/base/TimeSpan.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Database {

/// The node that a request is for, and how it uses the local cache.
struct DatabaseSettings {
    static constexpr Engine::TimeSpan DEFAULT_CACHE_DURATION = Engine::TimeSpan::FromDays(1);

    DatabaseSettings() = default;
    explicit DatabaseSettings(std::string path, std::optional<Engine::TimeSpan> duration = DEFAULT_CACHE_DURATION)
        : DatabasePath(std::move(path)), CacheDuration(duration) {}

    /// Names joined by "/". It never holds ";".
    std::string DatabasePath;
    /// The greatest age at which a cached copy answers. Without one, the cache is neither read nor written.
    std::optional<Engine::TimeSpan> CacheDuration;
};

} // namespace QuillmereGames::Fernhollow::Database
