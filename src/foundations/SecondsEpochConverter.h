#pragma once

#include "engine/base/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace QuillmereGames::Fernhollow::Utils {

/// A date in JSON as a number of seconds since 1970.
class SecondsEpochConverter {
public:
    static constexpr Engine::DateTime EPOCH = Engine::DateTime::UNIX_EPOCH;

    static nlohmann::ordered_json Write(Engine::DateTime time);
    /// Takes a number or its text, to the nearest millisecond; null gives nothing.
    static std::optional<Engine::DateTime> Read(const nlohmann::ordered_json& json);
};

} // namespace QuillmereGames::Fernhollow::Utils
