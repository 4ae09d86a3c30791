#pragma once

#include "engine/async/Task.h"
#include "engine/base/TimeSpan.h"

#include <map>
#include <string>

namespace QuillmereGames::Fernhollow::Platform {

/// The service that holds values which can be tuned without a new release. Every value is a text.
class RemoteConfiguration {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfiguration() = default;

    virtual Engine::Task<> SetDefaults(Values defaults) = 0;

    /// Gets the server's values, unless those of the last fetch are younger than `cacheExpiration`.
    virtual Engine::Task<> Fetch(Engine::TimeSpan cacheExpiration) = 0;

    /// Makes the fetched values the active ones, for later starts too.
    virtual Engine::Task<> Activate() = 0;

    /// The active values, and the defaults of the keys that have none.
    virtual const Values& AllValues() const = 0;
};

} // namespace QuillmereGames::Fernhollow::Platform
