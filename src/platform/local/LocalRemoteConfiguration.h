#pragma once

#include "engine/base/DateTime.h"
#include "platform/RemoteConfiguration.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Platform {

/// Its server answers with content/backend/remote_config.yaml, overlaid with the node `remote_config` of the local
/// cloud, and is down when the cloud is. The device keeps the active values in its preferences.
class LocalRemoteConfiguration : public RemoteConfiguration {
public:
    static constexpr const char* CACHE_KEY = "remote_config_cache";

    Engine::Task<> SetDefaults(Values values) override;
    Engine::Task<> Fetch(Engine::TimeSpan cacheExpiration) override;
    Engine::Task<> Activate() override;
    const Values& AllValues() const override { return current; }

    /// On the server's side: a device sees the value once its cache has expired.
    void SetServerValue(const std::string& key, const std::string& value) const;

private:
    struct Answer {
        Engine::DateTime time;
        Values values;
    };

    static std::optional<Answer> ReadCache();
    void Use(Values active);

    Values defaults, current;
    std::optional<Answer> fetched;
};

} // namespace QuillmereGames::Fernhollow::Platform
