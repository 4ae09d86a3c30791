/*
 * Downloads one address with libcurl and returns its body, or throws a `WebError`. `Get` first
 * turns a content-relative address into an absolute one, then moves to a worker, where `Fetch`
 * blocks until the transfer ends. Each fetch has a curl handle and a `Body` of its own, and
 * `Receive` fills that body until it would pass the size limit.
 */
#include "platform/local/CurlWebClient.h"

#include "engine/async/Waits.h"
#include "engine/scene/Content.h"
#include "platform/local/Outages.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Platform {

namespace {
constexpr std::string_view FILE_SCHEME = "file:";
constexpr long MOST_REDIRECTS = 5;

struct Body {
    std::size_t mostBytes;
    std::string bytes;
    bool tooLarge = false;
};

// Called by curl for each piece of the body. Returning less than `count` makes curl abort the
// transfer, so an answer that is too large is not read to its end. A body of exactly `mostBytes`
// still passes.
std::size_t Receive(char* data, std::size_t, std::size_t count, void* destination) {
    Body& body = *static_cast<Body*>(destination);
    body.tooLarge = body.bytes.size() + count > body.mostBytes;
    if (body.tooLarge)
        return 0;
    body.bytes.append(data, count);
    return count;
}

std::string Resolved(const std::string& url) {
    if (!url.starts_with(FILE_SCHEME) || url[FILE_SCHEME.size()] == '/')
        return url;
    std::string resolved = "file://";
    // Each byte but the slash is escaped, so that a `#`, `?` or `%` in the folder's name cannot
    // change the meaning of the address: a space becomes %20.
    for (const unsigned char letter : std::filesystem::absolute(Engine::Content::Current().Folder()).string())
        resolved += letter == '/' ? "/" : fmt::format("%{:02X}", letter);
    return resolved + "/" + url.substr(FILE_SCHEME.size());
}

/// Left alone, a proxy from the environment would also be asked for this computer's own addresses.
std::string HostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    configured = configured ? configured : std::getenv("NO_PROXY");
    // A lone `*` means no proxy at all, and curl knows it only when it stands alone, so no host is
    // added to it.
    if (configured && std::string_view(configured) == "*")
        return configured;
    return fmt::format("localhost,127.0.0.1,::1,{}", configured ? configured : "");
}

std::string Fetch(const std::string& url, const WebLimits& limits) {
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request)
        throw WebError("The request could not be started");
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(request.get(), option, value); };

    Body body{limits.mostBytes};
    char problem[CURL_ERROR_SIZE] = "";
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    set(CURLOPT_ERRORBUFFER, problem);
    set(CURLOPT_WRITEFUNCTION, Receive);
    set(CURLOPT_WRITEDATA, &body);

    const CURLcode result = curl_easy_perform(request.get());
    // Checked first, since curl reports the abort from `Receive` merely as a failed write.
    if (body.tooLarge)
        throw WebError(fmt::format("The answer is larger than {} bytes", limits.mostBytes));
    if (result != CURLE_OK)
        throw WebError(*problem ? problem : curl_easy_strerror(result));

    // A folder reads as an empty file of no known length.
    curl_off_t length = 0;
    curl_easy_getinfo(request.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // curl gives -1 for an unknown length. Web answers may rightly lack one, so only `file:`
    // addresses are held to it.
    if (url.starts_with(FILE_SCHEME) && length < 0)
        throw WebError("The address names no file");
    return std::move(body.bytes);
}
} // namespace

CurlWebClient::CurlWebClient(WebLimits limits) : limits(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlWebClient::~CurlWebClient() {
    curl_global_cleanup();
}

Engine::Task<std::string> CurlWebClient::Get(std::string url) {
    url = Resolved(url);
    co_await Engine::SwitchToWorker();
    if (Outages::IsDown(Outage::Web))
        throw WebError("The web cannot be reached");
    co_return Fetch(url, limits);
}

} // namespace QuillmereGames::Fernhollow::Platform
