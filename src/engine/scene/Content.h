#pragma once

#include "engine/base/Services.h"
#include "engine/scene/Node.h"

#include <filesystem>
#include <map>

namespace QuillmereGames::Fernhollow::Engine {

/// The files of the content folder, by their paths within it. Any thread may read them.
class Content {
public:
    /// The file whose entries every other file can use as `$name`.
    static constexpr const char* CONSTANTS_FILE = "theme.yaml";

    explicit Content(std::filesystem::path folder) : folder(std::move(folder)) {}

    static Content& Current() { return Service<Content>(); }

    const std::filesystem::path& Folder() const { return folder; }
    bool Exists(const std::string& file) const;

    /// A file that cannot be read is a `ContentError`, reported at `namedAt` if that is given.
    std::string ReadBytes(const std::string& file, const Node& namedAt = {}) const;

    /// A YAML file with the constants filled in, but for names that its own `params` declare. It is parsed once.
    Node Document(const std::string& file, const Node& namedAt = {});

    /// The document with its `params` filled in from `arguments` or else from their defaults.
    Node Expanded(const std::string& file, const Node& arguments, const Node& namedAt = {});

    /// The asset loaded from `file`; `load` runs only the first time.
    template <class T, class Load>
    std::shared_ptr<T> Asset(const std::string& file, Load&& load) {
        const std::string key = typeid(T).name() + (":" + file);
        auto asset = FindAsset(key);
        return std::static_pointer_cast<T>(
            asset ? asset : KeepAsset(key, std::const_pointer_cast<void>(std::shared_ptr<const void>(load()))));
    }

    void ReleaseAssets();

private:
    Node Constants();
    std::shared_ptr<void> FindAsset(const std::string& key);
    std::shared_ptr<void> KeepAsset(const std::string& key, std::shared_ptr<void> asset);

    const std::filesystem::path folder;
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<void>> assets;
};

} // namespace QuillmereGames::Fernhollow::Engine
