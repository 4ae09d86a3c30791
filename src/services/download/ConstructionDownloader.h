#pragma once

#include "engine/async/Task.h"
#include "services/download/ConstructionResult.h"

namespace QuillmereGames::Fernhollow::Initialization {

/// Fetches the construction settings from the address in the remote configuration. The last document that could be
/// used is kept on the device, and stands in whenever the download fails or cannot be used.
class ConstructionDownloader {
public:
    /// Replaces "{0}" in the address; a kept copy of any other version is ignored.
    static constexpr int JSON_VERSION = 1;
    static constexpr const char* JSON_URL_CONFIG_PROPERTY = "construction_json_url";
    static constexpr const char* CACHED_JSON_VERSION_KEY = "construction_json_version";
    static constexpr const char* CACHED_JSON_KEY = "construction_json";

    /// Fails when there is neither a usable download nor a usable copy.
    static Engine::Task<ConstructionResult> Download();
    /// The same from a given address, for a scene that does without the remote configuration.
    static Engine::Task<ConstructionResult> DownloadFrom(std::string urlTemplate);
};

} // namespace QuillmereGames::Fernhollow::Initialization
