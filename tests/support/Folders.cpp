/*
 * Finds the files that tests need and gives them throwaway folders to write in.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace QuillmereGames::Fernhollow::Testing {

std::filesystem::path SourceFolder() {
    return SOURCE_FOLDER;
}

std::filesystem::path BuiltFile(const std::string& name) {
    // Resolved from the running program itself, so the working directory does not matter. An
    // absolute name replaces the folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::string Read(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

bool FileMentions(const std::filesystem::path& file, const std::string& text) {
    return Read(file).find(text) != std::string::npos;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "fernhollow-test-XXXXXX";
    // Fills in the X's inside the string itself, which then holds the name of the new folder.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code this reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view text) const {
    auto file = path / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

} // namespace QuillmereGames::Fernhollow::Testing
