#pragma once

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <filesystem>
#include <string>

namespace QuillmereGames::Fernhollow::Platform {

/// Where the local analytics services write: a file of JSON lines that never leaves this computer. A full file takes
/// the place of the one before it, so there are never more than two. A line that cannot be written is dropped.
class AnalyticsJournal {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* OLDER_FILE_NAME = "analytics.1.jsonl";

    explicit AnalyticsJournal(std::filesystem::path folder, std::uintmax_t mostBytesPerFile = 512 * 1024);

    /// Adds the time to an object and appends it.
    void Write(nlohmann::ordered_json entry);

    /// Writes an event, and keeps it for `TakeEvents`.
    void WriteEvent(const std::string& service, const std::string& name, const nlohmann::ordered_json& parameters);

    /// The latest events since the last call: an array of objects with "service", "name" and "parameters".
    nlohmann::ordered_json TakeEvents();

private:
    bool Append(const std::string& line) const;

    const std::filesystem::path folder;
    const std::uintmax_t mostBytesPerFile;
    std::deque<std::string> untakenEvents;
    bool hasWarned = false;
};

} // namespace QuillmereGames::Fernhollow::Platform
