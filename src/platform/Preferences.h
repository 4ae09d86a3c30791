#pragma once

#include <functional>
#include <optional>
#include <string>

namespace QuillmereGames::Fernhollow::Platform {

/// The device's key-value store, usable from any thread. A change is stored by the time its call returns.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual std::optional<std::string> Find(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    /// Stores the changes that `changes` makes in one step, so that a kill keeps all of them or none. Where the store
    /// cannot, they are stored one by one.
    virtual void Together(const std::function<void()>& changes) { changes(); }

    /// Where the store keeps the damaged file that it found at its start and replaced with an empty one; else empty.
    virtual std::string DamagedFileKept() const { return {}; }

    bool HasKey(const std::string& key) const { return Find(key).has_value(); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const {
        return Find(key).value_or(fallback);
    }

    /// Numbers are kept as text. One that cannot be read gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
};

} // namespace QuillmereGames::Fernhollow::Platform
