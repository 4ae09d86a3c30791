#pragma once

#include "engine/async/Task.h"
#include "engine/base/Decimal.h"
#include "engine/base/Services.h"

#include <limits>
#include <map>
#include <string>
#include <variant>

namespace QuillmereGames::Fernhollow::Database {

/// The values that can be tuned without a new release. A key reads as its fetched value, else as its default, else as
/// an empty text. content/backend/remote_config.yaml lists the keys.
class RemoteConfig {
public:
    using Defaults = std::map<std::string, std::variant<int, bool, std::string>>;

    static constexpr const char* SPLIT_TEST_KEY = "split_test_name";

    static RemoteConfig& Instance() { return Engine::GameLocal<RemoteConfig>(); }

    /// Fails only when the defaults cannot be applied; a failed fetch is logged.
    Engine::Task<> Init(Defaults defaults);
    bool Initialized() const { return initialized; }

    /// Reads a flag, a number or a text; for any other type, which is read as JSON, include RemoteJson.h. It fails
    /// before `Init` has applied the defaults, and for a number that is unreadable or too large. An absent flag is
    /// false and an absent number zero, so that a first start without a network can read every key.
    template <class T>
    T Fetch(const std::string& key) const {
        if constexpr (std::same_as<T, std::string>)
            return Text(key);
        else if constexpr (std::same_as<T, bool>)
            return Flag(key);
        else if constexpr (std::signed_integral<T>)
            return static_cast<T>(Integer(key, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        else if constexpr (std::floating_point<T> || std::same_as<T, Engine::Decimal>)
            return static_cast<T>(Number(key));
        else
            return FetchJson<T>(key);
    }

private:
    Engine::Task<> FetchAndReport() const;

    std::string Text(const std::string& key) const;
    bool Flag(const std::string& key) const;
    std::int64_t Integer(const std::string& key, std::int64_t least, std::int64_t most) const;
    double Number(const std::string& key) const;
    template <class T>
    T FetchJson(const std::string& key) const;

    bool hasDefaults = false;
    std::atomic<bool> initialized = false;
};

} // namespace QuillmereGames::Fernhollow::Database
