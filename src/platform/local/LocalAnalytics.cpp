/*
 * Turns analytics calls into JSON entries for the shared `AnalyticsJournal`. Events go through
 * `WriteEvent`, so `TakeEvents` can hand them out later, while a user property is only written to
 * the file.
 */
#include "platform/local/LocalAnalytics.h"

#include "engine/base/Services.h"
#include "platform/local/AnalyticsJournal.h"

#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Platform {

using nlohmann::ordered_json;

void LocalAppAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Made an object from the start, since an event without parameters would otherwise carry null
    // instead of {}.
    auto members = ordered_json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { members[parameter.name] = value; }, parameter.value);
    Engine::Service<AnalyticsJournal>().WriteEvent(NAME, name, members);
}

void LocalAppAnalytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    // A property without a value is written as null, so the entry has its "value" member either
    // way.
    Engine::Service<AnalyticsJournal>().Write(
        {{"service", NAME}, {"property", name}, {"value", value ? ordered_json(*value) : ordered_json()}});
}

void LocalAttribution::SendEvent(const std::string& name, const Parameters& parameters) {
    auto members = ordered_json::object();
    for (const auto& [key, value] : parameters)
        members[key] = value;
    Engine::Service<AnalyticsJournal>().WriteEvent(NAME, name, members);
}

} // namespace QuillmereGames::Fernhollow::Platform
