#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace QuillmereGames::Fernhollow::Testing {

/// The root of the checkout that the tests were built from.
std::filesystem::path SourceFolder();

/// A file beside the test program, or a path relative to its folder.
std::filesystem::path BuiltFile(const std::string& name);

/// The whole text of a file, or nothing where it cannot be read.
std::string Read(const std::filesystem::path& file);
bool FileMentions(const std::filesystem::path& file, const std::string& text);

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
