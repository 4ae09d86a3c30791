#pragma once

#include "platform/WebClient.h"

#include <chrono>

namespace QuillmereGames::Fernhollow::Platform {

struct WebLimits {
    std::chrono::milliseconds timeout{10'000};
    std::size_t mostBytes = 8 << 20;
};

/// Fetches `http:`, `https:` and `file:` addresses on a worker. A `file:` address that is not absolute, such as
/// "file:backend/a.json", names a file of the content folder. A server can redirect only to the web.
class CurlWebClient : public WebClient {
public:
    explicit CurlWebClient(WebLimits limits = {});
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    Engine::Task<std::string> Get(std::string url) override;

private:
    const WebLimits limits;
};

} // namespace QuillmereGames::Fernhollow::Platform
