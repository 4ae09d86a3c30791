#pragma once

#include "engine/base/DateTime.h"

#include <map>
#include <mutex>
#include <optional>

namespace QuillmereGames::Fernhollow::Data {

struct CacheItem {
    /// In UTC.
    Engine::DateTime WriteDate;
    /// Nothing when the cloud had no such node.
    std::optional<std::string> Json;

    static void JsonMembers(auto& self, auto&& member) {
        member("write_date", self.WriteDate);
        member("json", self.Json);
    }
};

/// This device's copies of cloud nodes, kept in the preferences and mirrored in memory. For any thread.
class CacheManager {
public:
    /// An entry that is damaged or fails its check is logged and kept as unreadable, and a missing one is logged and
    /// skipped. Where the list of entries fails its check, every entry under the prefix is read.
    explicit CacheManager(std::string prefix);

    std::optional<CacheItem> TryGetFromCache(const std::string& path) const;
    /// The stored text of an entry that could not be read, until the path is written or deleted; empty where the list
    /// names an entry that is gone while another entry's key fails its check.
    std::optional<std::string> UnreadableEntry(const std::string& path) const;
    void Write(const std::string& path, std::optional<std::string> json);
    /// Also removes the entries of the nodes under that path, which go with it in the cloud.
    void Delete(const std::string& path);
    /// Puts back the stored text of the entry, as `Preferences::Find` gave it earlier, or no entry: for undoing what a
    /// failed operation wrote. Nodes under the path keep theirs.
    void Restore(const std::string& path, const std::optional<std::string>& storedText);
    void DebugLogCache() const;

private:
    void LoadEntry(const std::string& path, bool keysDamaged);
    std::string JoinedPaths() const;

    const std::string prefix;
    const std::string pathsKey;
    mutable std::mutex mutex;
    std::map<std::string, CacheItem> cache;
    std::map<std::string, std::string> unreadable;
};

} // namespace QuillmereGames::Fernhollow::Data
