#pragma once

#include "platform/Preferences.h"
#include "platform/local/SqliteFile.h"

#include <map>
#include <mutex>

namespace QuillmereGames::Fernhollow::Platform {

/// Preferences in an SQLite file. They are read once, so that only a change touches the disk.
class LocalPreferences : public Preferences {
public:
    explicit LocalPreferences(const std::filesystem::path& file);
    ~LocalPreferences() override;

    std::optional<std::string> Find(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Together(const std::function<void()>& changes) override;

private:
    /// Held by `Together` across the changes that it groups.
    mutable std::recursive_mutex mutex;
    std::unique_ptr<SQLite::Database> database;
    std::map<std::string, std::string> values;
    bool grouping = false;
};

} // namespace QuillmereGames::Fernhollow::Platform
