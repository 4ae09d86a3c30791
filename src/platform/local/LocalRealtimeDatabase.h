#pragma once

#include "platform/RealtimeDatabase.h"
#include "platform/local/SqliteFile.h"

#include <mutex>

namespace QuillmereGames::Fernhollow::Platform {

/// The cloud's tree in an SQLite file, which several games may share. A row holds the JSON of one subtree, and no row
/// lies under another. Where the file has nothing, a catalogue answers: `offers_v3/offers.json` in the catalogue
/// folder is the node `offers_v3/offers`.
class LocalRealtimeDatabase : public RealtimeDatabase {
public:
    explicit LocalRealtimeDatabase(std::filesystem::path file, std::filesystem::path catalogueFolder = {});
    ~LocalRealtimeDatabase() override;

    Engine::Task<std::optional<std::string>> Read(std::string path) override;
    Engine::Task<> Write(std::string path, std::string json) override;

    /// From the service's own side: at once, and during an outage too.
    std::optional<std::string> ReadNow(const std::string& path);
    void WriteNow(const std::string& path, const std::string& json);

private:
    /// Opened on first use, so that a file that cannot be opened fails requests rather than the whole game.
    SQLite::Database& Database();

    const std::filesystem::path file;
    const std::filesystem::path catalogueFolder;
    std::mutex mutex;
    std::unique_ptr<SQLite::Database> database;
};

} // namespace QuillmereGames::Fernhollow::Platform
