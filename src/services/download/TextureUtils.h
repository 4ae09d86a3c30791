#pragma once

#include "engine/async/Task.h"

#include <filesystem>

namespace QuillmereGames::Fernhollow::Engine {
class Sprite;
class Texture;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::Utils {

/// Images from the web. Each is downloaded once and then kept for good, as a PNG file named after the last segment of
/// its address; two addresses that end alike therefore share one image.
class TextureUtils {
public:
    using TexturePointer = std::shared_ptr<Engine::Texture>;

    static constexpr const char* TEXTURES_PATH = "textures";

    static Engine::Task<std::shared_ptr<Engine::Sprite>> GetRemoteSprite(std::string url);
    static Engine::Task<TexturePointer> GetRemoteTexture(std::string url);
    static std::shared_ptr<Engine::Sprite> ToSprite(TexturePointer texture);

    /// The cache folder, which is created when it is missing.
    static std::filesystem::path DeviceTexturesPath();

    /// Null when the file is missing or does not decode.
    static TexturePointer LoadTextureFromDevice(const std::filesystem::path& path);
    /// Replaces the file whole or not at all.
    static void SaveTextureToDevice(const std::filesystem::path& path, const Engine::Texture& texture);
    /// A failed request and an answer that is no image are both a `Platform::WebError`.
    static Engine::Task<TexturePointer> LoadTextureFromWeb(std::string url);
};

} // namespace QuillmereGames::Fernhollow::Utils
