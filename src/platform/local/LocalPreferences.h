#pragma once

#include "platform/Preferences.h"
#include "platform/local/SqliteFile.h"

#include <map>
#include <mutex>

namespace QuillmereGames::Fernhollow::Platform {

/// Preferences in an SQLite file. They are read once, so that only a change touches the disk, and each commit is merged
/// into the file at once.
class LocalPreferences : public Preferences {
public:
    /// A damaged file fails with a `DamagedFileError` and is left as it is, unless `mayStartAfresh` gives true: then it
    /// is kept, with its journal, under another name, and a new file takes its place.
    explicit LocalPreferences(const std::filesystem::path& file, const std::function<bool()>& mayStartAfresh = {});
    ~LocalPreferences() override;

    std::optional<std::string> Find(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Together(const std::function<void()>& changes) override;
    std::vector<std::string> KeysStartingWith(const std::string& prefix) const override;

    std::string DamagedFileKept() const override { return damagedFileKept.string(); }

private:
    void Load(const std::filesystem::path& file);
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    /// Held by `Together` across the changes that it groups.
    mutable std::recursive_mutex mutex;
    std::unique_ptr<SQLite::Database> database;
    std::map<std::string, std::string> values;
    bool grouping = false;
    std::filesystem::path damagedFileKept;
};

} // namespace QuillmereGames::Fernhollow::Platform
