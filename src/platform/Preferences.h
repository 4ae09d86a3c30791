#pragma once

#include "engine/async/Task.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Platform {

/// The device's key-value store, usable from any thread. A change is seen by every read at once, and reaches the disk
/// soon after, in the order of the changes, without the calling thread waiting for it. A change that the disk refuses
/// throws nothing: it stays in memory and goes again with the next change of any key, with `Stored`, and when the
/// store closes, until the disk takes it. `Refusal` and `Stored` tell of it meanwhile.
class Preferences {
public:
    virtual ~Preferences() = default;

    /// Nothing for an entry that failed its check when the store was opened.
    virtual std::optional<std::string> Find(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    /// The text of an entry that failed its check when the store was opened, as it was found, for a copy to rescue. It
    /// stays as it is until the key is written or deleted.
    virtual std::optional<std::string> FindDamaged(const std::string& /*key*/) const { return std::nullopt; }

    /// Every key that begins with `prefix`, damaged ones too, in order.
    virtual std::vector<std::string> KeysStartingWith(const std::string& prefix) const = 0;

    /// Done once every change made before the call is on the disk. If one of them is not, because the disk refused the
    /// write that took it, fails with that write's error, which names the file, however many writes come after. Each
    /// call tries anew what was refused before it.
    virtual Engine::Task<> Stored() { co_return; }

    /// Why the disk refused the latest write, while what it refused waits in memory; nothing once a write is stored.
    virtual std::optional<std::string> Refusal() const { return std::nullopt; }

    /// The file that holds the preferences, for messages; else empty.
    virtual std::string File() const { return {}; }

    /// Stores the changes that `changes` makes in one step, so that a kill or a refusing disk keeps all of them or
    /// none. If `changes` throws, what it changed is taken back, also within an outer group that catches it, and what
    /// other threads changed meanwhile stays. A group may wait for another thread's group to end, never for its write
    /// to the disk. Where the store cannot keep them together, they are stored one by one.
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
