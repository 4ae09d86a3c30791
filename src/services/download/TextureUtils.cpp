/*
 * Loads images from a folder on the device, or from the web when there is no readable copy.
 * GetRemoteTexture names the file after the address, and stores a fresh download before returning
 * it; GetRemoteSprite wraps the same result. The functions for loading and saving also serve
 * TextureDownloader, which brings its own folder and file names.
 */
#include "services/download/TextureUtils.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "platform/WebClient.h"
#include "services/download/TextureDownloader.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Utils {

namespace {
constexpr std::size_t LONGEST_FILE_NAME = 200;

/// The address comes from outside, and must not choose a file beyond the cache folder or one that cannot be created.
std::string CacheFileName(const std::string& url) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text is taken.
    // "a/b.png" gives "b.png", while "a/" gives an empty name and so falls back to the hash.
    const std::string name = url.substr(url.rfind('/') + 1);
    // Refusing a leading dot rules out ".." and also ".draft", which SaveTextureToDevice needs for
    // itself.
    const bool isPlain =
        !name.empty() && name.size() <= LONGEST_FILE_NAME && !name.starts_with('.') &&
        std::ranges::none_of(name, [](unsigned char letter) { return letter == '\\' || letter < ' '; });
    return isPlain ? name : TextureDownloader::GetHashString(url);
}
} // namespace

Engine::Task<std::shared_ptr<Engine::Sprite>> TextureUtils::GetRemoteSprite(std::string url) {
    co_return ToSprite(co_await GetRemoteTexture(std::move(url)));
}

Engine::Task<TextureUtils::TexturePointer> TextureUtils::GetRemoteTexture(std::string url) {
    const auto path = DeviceTexturesPath() / CacheFileName(url);
    auto texture = LoadTextureFromDevice(path);
    if (!texture) {
        texture = co_await LoadTextureFromWeb(url);
        SaveTextureToDevice(path, *texture);
    }
    co_return texture;
}

std::shared_ptr<Engine::Sprite> TextureUtils::ToSprite(TexturePointer texture) {
    return std::make_shared<Engine::Sprite>(std::move(texture));
}

std::filesystem::path TextureUtils::DeviceTexturesPath() {
    auto folder = Engine::Application::Current().Settings().dataFolder / TEXTURES_PATH;
    std::filesystem::create_directories(folder);
    return folder;
}

// Null stands for a file that is absent or is no image; either way the callers download it anew,
// and saving replaces the file.
TextureUtils::TexturePointer TextureUtils::LoadTextureFromDevice(const std::filesystem::path& path) try {
    return std::filesystem::exists(path) ? std::make_shared<Engine::Texture>(Engine::Bitmap::Load(path)) : nullptr;
} catch (const Engine::FormatError&) {
    return nullptr;
}

void TextureUtils::SaveTextureToDevice(const std::filesystem::path& path, const Engine::Texture& texture) {
    // No image of the cache has a name that starts with a dot.
    const auto draft = path.parent_path() / ".draft";
    // Set up before the write, so a draft is removed even if saving throws. After the rename there
    // is nothing left to remove, which is no error.
    const Engine::Finally tidyUp([&] { std::filesystem::remove(draft); });
    texture.Pixels().SavePng(draft);
    // The final name appears only once the image is complete, so a lookup does not meet a
    // half-written file.
    std::filesystem::rename(draft, path);
}

Engine::Task<TextureUtils::TexturePointer> TextureUtils::LoadTextureFromWeb(std::string url) {
    try {
        const std::string bytes = co_await Engine::Service<Platform::WebClient>().Get(url);
        co_return std::make_shared<Engine::Texture>(Engine::Bitmap::Decode(bytes));
    } catch (const Engine::Error& error) {
        // Errors of the download and of the decoding leave as one type, the one DownloadTo
        // catches.
        throw Platform::WebError("Error receiving image " + url + ": " + error.what() + ".");
    }
}

} // namespace QuillmereGames::Fernhollow::Utils
