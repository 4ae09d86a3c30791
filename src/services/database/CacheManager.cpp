#include "services/database/CacheManager.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/TextScanner.h"
#include "foundations/JsonForms.h"
#include "platform/Preferences.h"

#include <set>
#include <sstream>
#include <vector>

namespace QuillmereGames::Fernhollow::Data {

namespace {

constexpr const char* CACHE_KEYS_STORE = "cache_keys";

Platform::Preferences& Preferences() {
    return Engine::Service<Platform::Preferences>();
}

CacheItem ParseEntry(const std::string& text) {
    const Json entry = JsonText::Parse(text);
    if (entry.size() != 2 || !entry.contains("write_date") || !entry.contains("json"))
        throw Engine::FormatError("Its members are not write_date and json.");
    return FromJson<CacheItem>(entry);
}

} // namespace

CacheManager::CacheManager(std::string keyPrefix) : prefix(std::move(keyPrefix)), pathsKey(prefix + CACHE_KEYS_STORE) {
    std::vector<std::string> paths;
    if (const auto list = Preferences().Find(pathsKey); list && !Engine::Trimmed(*list).empty()) {
        std::istringstream stream(*list + ";");
        for (std::string path; std::getline(stream, path, ';');)
            paths.push_back(path);
    } else if (Preferences().FindDamaged(pathsKey)) {
        // Whatever it named is still there under its own key.
        Engine::Log::Error("[Database] Cache corrupted! The list of cached objects is damaged.");
        for (const std::string& key : Preferences().KeysStartingWith(prefix))
            if (key != pathsKey)
                paths.push_back(key.substr(prefix.size()));
    }
    // An entry whose key changed on the disk is no longer under the key that the list names.
    bool keysDamaged = false;
    for (const std::string& key : Preferences().KeysStartingWith(prefix))
        keysDamaged |= Preferences().FindDamaged(key).has_value();
    for (const std::string& path : paths)
        LoadEntry(path, keysDamaged);
}

void CacheManager::LoadEntry(const std::string& path, bool keysDamaged) {
    const auto text = Preferences().Find(prefix + path);
    if (const auto damaged = text ? std::nullopt : Preferences().FindDamaged(prefix + path)) {
        Engine::Log::Error("[Database] Cache corrupted! Cached object damaged " + path);
        unreadable.insert_or_assign(path, *damaged);
        return;
    }
    if (!text) {
        Engine::Log::Error("[Database] Cache corrupted! Cached object missing " + path);
        // Then it may be the damaged one, and is kept listed as lost, with nothing to rescue.
        if (keysDamaged)
            unreadable.insert_or_assign(path, "");
        return;
    }
    try {
        cache.insert_or_assign(path, ParseEntry(*text));
        unreadable.erase(path);
    } catch (const std::exception& error) {
        Engine::Log::Error("[Database] Cache corrupted! Cached object unreadable " + path + ": " + error.what());
        unreadable.insert_or_assign(path, *text);
    }
}

std::optional<CacheItem> CacheManager::TryGetFromCache(const std::string& path) const {
    const std::lock_guard lock(mutex);
    const auto found = cache.find(path);
    return found == cache.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> CacheManager::UnreadableEntry(const std::string& path) const {
    const std::lock_guard lock(mutex);
    const auto found = unreadable.find(path);
    return found == unreadable.end() ? std::nullopt : std::optional(found->second);
}

// The group is opened before the lock is taken, as it is where a claim is stored with the game, so that two threads
// never wait for each other's.
void CacheManager::Write(const std::string& path, std::optional<std::string> json) {
    // In one commit, so that a kill or a full disk never leaves the list naming an entry that is not there.
    Preferences().Together([&] {
        const std::lock_guard lock(mutex);
        unreadable.erase(path);
        const CacheItem& item = cache[path] = {Engine::Clock::UtcNow(), std::move(json)};
        Preferences().SetString(prefix + path, JsonText::Write(ToJson(item)));
        Preferences().SetString(pathsKey, JoinedPaths());
    });
}

void CacheManager::Delete(const std::string& path) {
    Preferences().Together([&] {
        const std::lock_guard lock(mutex);
        std::vector<std::string> removed{path};
        const std::string under = path + "/";
        const auto collectUnder = [&](const auto& entries) {
            for (auto entry = entries.lower_bound(under); entry != entries.end() && entry->first.starts_with(under);
                 ++entry)
                removed.push_back(entry->first);
        };
        collectUnder(cache);
        collectUnder(unreadable);
        for (const std::string& gone : removed) {
            unreadable.erase(gone);
            cache.erase(gone);
        }
        Preferences().SetString(pathsKey, JoinedPaths());
        for (const std::string& gone : removed)
            Preferences().DeleteKey(prefix + gone);
    });
}

void CacheManager::Restore(const std::string& path, const std::optional<std::string>& storedText) {
    Preferences().Together([&] {
        const std::lock_guard lock(mutex);
        cache.erase(path);
        unreadable.erase(path);
        if (storedText) {
            Preferences().SetString(prefix + path, *storedText);
            try {
                cache.insert_or_assign(path, ParseEntry(*storedText));
            } catch (const std::exception&) {
                // It was unreadable when it was taken, and is kept for rescue as it was.
                unreadable.insert_or_assign(path, *storedText);
            }
        } else {
            Preferences().DeleteKey(prefix + path);
        }
        Preferences().SetString(pathsKey, JoinedPaths());
    });
}

void CacheManager::DebugLogCache() const {
    std::unique_lock lock(mutex);
    const std::string paths = cache.empty() ? "none" : JoinedPaths();
    lock.unlock();
    Engine::Log::Info("Cache keys runtime: " + paths);
    Engine::Log::Info("Cache keys saved: " + Preferences().GetString(pathsKey));
}

/// Also those of unreadable entries, which stay in the preferences for rescue until they are written or deleted.
std::string CacheManager::JoinedPaths() const {
    std::set<std::string> listed;
    for (const auto& [path, item] : cache)
        listed.insert(path);
    for (const auto& [path, text] : unreadable)
        listed.insert(path);
    std::string paths;
    for (const std::string& path : listed)
        paths += (paths.empty() ? "" : ";") + path;
    return paths;
}

} // namespace QuillmereGames::Fernhollow::Data
