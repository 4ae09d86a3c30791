#pragma once

#include <string>
#include <utility>
#include <vector>

namespace QuillmereGames::Fernhollow::Platform {

/// The service that relates a player's events to the campaign that brought them.
class Attribution {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Attribution() = default;

    virtual void SetDebug(bool enabled) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& applicationId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace QuillmereGames::Fernhollow::Platform
