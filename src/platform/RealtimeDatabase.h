#pragma once

#include "engine/async/Task.h"

#include <optional>
#include <string>

namespace QuillmereGames::Fernhollow::Platform {

/// The cloud's tree of JSON, addressed by slash-separated paths. Requests may come from any thread, and those in flight
/// together may finish in any order. One that cannot reach the service fails.
class RealtimeDatabase {
public:
    virtual ~RealtimeDatabase() = default;

    /// The JSON text of the node with all that lies under it, or nothing when there is no such node.
    virtual Engine::Task<std::optional<std::string>> Read(std::string path) = 0;

    /// Replaces the node and all that lies under it. Writing `null` removes it.
    virtual Engine::Task<> Write(std::string path, std::string json) = 0;

    Engine::Task<> Remove(std::string path) { return Write(std::move(path), "null"); }
};

} // namespace QuillmereGames::Fernhollow::Platform
