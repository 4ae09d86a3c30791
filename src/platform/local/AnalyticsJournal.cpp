/*
 * Appends each entry as one line of JSON to a file of bounded size, and keeps events in a queue in
 * memory as well. `WriteEvent` queues the event before `Write` adds the time, so `TakeEvents`
 * gives events without one, even those that the disk refused. The queue drops its oldest event
 * when full.
 */
#include "platform/local/AnalyticsJournal.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

namespace QuillmereGames::Fernhollow::Platform {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t MOST_UNTAKEN_EVENTS = 4096;

/// Some texts come from outside, and need not be valid UTF-8.
std::string OneLine(const ordered_json& entry) {
    return entry.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

} // namespace

AnalyticsJournal::AnalyticsJournal(std::filesystem::path folder, std::uintmax_t mostBytesPerFile)
    : folder(std::move(folder)), mostBytesPerFile(mostBytesPerFile) {}

void AnalyticsJournal::Write(ordered_json entry) {
    entry["time"] = Engine::Clock::UtcNow().ToString();
    // The exchange warns of the first failure and keeps quiet about later ones, while each entry
    // still gets its own try.
    if (!Append(OneLine(entry) + '\n') && !std::exchange(hasWarned, true))
        Engine::Log::Warning("Cannot write to " + (folder / FILE_NAME).string());
}

void AnalyticsJournal::WriteEvent(const std::string& service, const std::string& name, const ordered_json& parameters) {
    const ordered_json event = {{"service", service}, {"name", name}, {"parameters", parameters}};
    if (untakenEvents.size() == MOST_UNTAKEN_EVENTS)
        untakenEvents.pop_front();
    untakenEvents.push_back(OneLine(event));
    Write(event);
}

ordered_json AnalyticsJournal::TakeEvents() {
    auto events = ordered_json::array();
    for (const std::string& event : std::exchange(untakenEvents, {}))
        events.push_back(ordered_json::parse(event));
    return events;
}

bool AnalyticsJournal::Append(const std::string& line) const {
    if (line.size() > mostBytesPerFile)
        return false;
    const auto file = folder / FILE_NAME;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // With a limit of 100 bytes, a file of 90 and a line of 20, the file is renamed over the older
    // one and the line begins a new file. A missing file gives an error instead, and the stream
    // below creates it.
    if (!error && size + line.size() > mostBytesPerFile) {
        std::filesystem::rename(file, folder / OLDER_FILE_NAME, error);
        if (error)
            return false;
    }
    std::ofstream stream(file, std::ios::app);
    return (stream << line << std::flush).good();
}

} // namespace QuillmereGames::Fernhollow::Platform
