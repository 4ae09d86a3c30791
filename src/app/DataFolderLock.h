#pragma once

#include <filesystem>

namespace QuillmereGames::Fernhollow::App {

/// Creates the data folder and keeps any other copy of the game out of it, since two would save over each other. The
/// system drops the lock with the process, so a crash leaves none behind.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int file;
};

} // namespace QuillmereGames::Fernhollow::App
