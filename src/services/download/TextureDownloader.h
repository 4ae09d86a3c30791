#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <filesystem>

namespace QuillmereGames::Fernhollow::Engine {
class Texture;
}

namespace QuillmereGames::Fernhollow::Utils {

/// An image loader that answers through a callback, and caches each image under the hash of its whole address.
class TextureDownloader {
public:
    using Callback = std::function<void(std::shared_ptr<Engine::Texture>)>;

    /// Downloads run as routines of `runner`, and end with it.
    explicit TextureDownloader(Engine::Component& runner);

    /// Calls back at once for a cached image. A download that fails is logged, and never calls back.
    void GetRemoteTexture(const std::string& url, Callback callback) const;

    /// The SHA-256 digest, and the same as upper-case hexadecimal digits.
    static std::array<unsigned char, 32> GetHash(std::string_view text);
    static std::string GetHashString(std::string_view text);

private:
    Engine::Ref<Engine::Component> runner;
    std::filesystem::path cacheFolder;
};

} // namespace QuillmereGames::Fernhollow::Utils
