#pragma once

#include <filesystem>
#include <string_view>

namespace QuillmereGames::Fernhollow::Testing {

/// The root of the checkout that the tests were built from.
std::filesystem::path SourceFolder();

/// A fresh folder that is removed, with everything in it, at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    /// Creates or replaces a file in the folder and gives its path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const;

private:
    std::filesystem::path path;
};

} // namespace QuillmereGames::Fernhollow::Testing
