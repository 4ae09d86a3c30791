#pragma once

#include "engine/async/Task.h"
#include "engine/base/Errors.h"

#include <string>

namespace QuillmereGames::Fernhollow::Platform {

struct WebError : Engine::Error {
    using Error::Error;
};

/// Fetches documents and images by their address.
class WebClient {
public:
    virtual ~WebClient() = default;

    /// The body of the answer. A bad address, an unreachable server and an error status are each a `WebError`.
    virtual Engine::Task<std::string> Get(std::string url) = 0;
};

} // namespace QuillmereGames::Fernhollow::Platform
