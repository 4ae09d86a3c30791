/*
 * Answers a request from the image folder on the device, or else starts a routine that downloads
 * the image, stores it and calls back. The lookup and the routine share one path derived from the
 * address, so the next request for it finds the file.
 */
#include "services/download/TextureDownloader.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "platform/WebClient.h"
#include "services/download/TextureUtils.h"

#include <fmt/core.h>
#include <openssl/sha.h>

namespace QuillmereGames::Fernhollow::Utils {

namespace {
// The parameters are taken by value because the routine outlives the call that starts it.
Engine::Routine DownloadTo(std::filesystem::path path, std::string url, TextureDownloader::Callback callback) {
    TextureUtils::TexturePointer texture;
    try {
        texture = co_await TextureUtils::LoadTextureFromWeb(url);
    } catch (const Platform::WebError& error) {
        Engine::Log::Error(std::string("[EVENTS] ") + error.what());
        co_return;
    }
    // Stored before the callback, which may itself ask for the same address again.
    TextureUtils::SaveTextureToDevice(path, *texture);
    callback(texture);
}
} // namespace

TextureDownloader::TextureDownloader(Engine::Component& runner)
    : runner(runner), cacheFolder(Engine::Application::Current().Settings().dataFolder / "textures_cache") {
    std::filesystem::create_directories(cacheFolder);
}

void TextureDownloader::GetRemoteTexture(const std::string& url, Callback callback) const {
    const auto path = cacheFolder / GetHashString(url);
    if (const auto cached = TextureUtils::LoadTextureFromDevice(path))
        callback(cached);
    else
        runner->StartRoutine(DownloadTo(path, url, std::move(callback)));
}

std::array<unsigned char, 32> TextureDownloader::GetHash(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return digest;
}

std::string TextureDownloader::GetHashString(std::string_view text) {
    std::string digits;
    // Each byte gives two digits, so 10 becomes "0A" and a name has 64 characters, none of them
    // special to a file system.
    for (const unsigned char byte : GetHash(text))
        digits += fmt::format("{:02X}", byte);
    return digits;
}

} // namespace QuillmereGames::Fernhollow::Utils
