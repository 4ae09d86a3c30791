/*
 * Reads content files and turns YAML into nodes with their `$name` references filled in, in two
 * stages. `Document` fills in the constants once and keeps the result; `Expanded` fills in the
 * parameters anew on each call. The mutex guards only the asset map and is not held while an asset
 * loads, so one load can ask for another, as `Document` does for the constants.
 */
#include "engine/scene/Content.h"

#include <fstream>
#include <sstream>

namespace QuillmereGames::Fernhollow::Engine {

bool Content::Exists(const std::string& file) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder / file, ignored);
}

std::string Content::ReadBytes(const std::string& file, const Node& namedAt) const {
    std::ifstream stream(folder / file, std::ios::binary);
    // On some platforms a folder opens as a stream too, hence the second test.
    if (!stream || !Exists(file))
        namedAt.Fail("cannot read the content file '" + file + "'");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Node Content::Constants() {
    return *Asset<Node>("", [this] {
        const Node written = Node::Parse(Exists(CONSTANTS_FILE) ? ReadBytes(CONSTANTS_FILE) : "", CONSTANTS_FILE);
        // Each constant may use those above it.
        std::vector<Node::Entry> known;
        // With `a: 1` above `b: $a`, `known` already holds `a` when `b` is reached, so `b` becomes
        // 1.
        for (const auto& [name, value] : written.Entries())
            known.push_back({name, value.Substituted(written.WithEntries(known))});
        return std::make_shared<Node>(written.WithEntries(std::move(known)));
    });
}

Node Content::Document(const std::string& file, const Node& namedAt) {
    return *Asset<Node>(file, [&] {
        const Node written = Node::Parse(ReadBytes(file, namedAt), file);
        const Node parameters = written.IsMap() ? written["params"] : Node();
        if (parameters.IsNull())
            return std::make_shared<Node>(written.Substituted(Constants()));

        // Declared names are taken out of the constants, so that they stay open for `Expanded`.
        // The defaults still see every constant: with a constant `size: 4` and a parameter `size:
        // $size`, the default is 4 while `$size` elsewhere waits for the argument.
        Node visible = Constants();
        for (const auto& parameter : parameters.Entries())
            visible = visible.Without({parameter.key.Text()});
        const Node defaults = written.WithEntries({{written.WithText("params"), parameters.Substituted(Constants())}});
        return std::make_shared<Node>(written.Substituted(visible).Merged(defaults));
    });
}

Node Content::Expanded(const std::string& file, const Node& arguments, const Node& namedAt) {
    const Node document = Document(file, namedAt);
    const Node parameters = document["params"];
    const Node values = parameters.Merged(arguments);
    // Merging appends keys that the parameters lack. Two parameters and one unknown argument make
    // three entries, and the one at index 2 is reported.
    if (values.Entries().size() > parameters.Entries().size()) {
        const Node& unknown = values.Entries()[parameters.Entries().size()].key;
        unknown.Fail(file + " has no parameter '" + unknown.Text() + "'");
    }
    return document.Without({"params"}).Substituted(values);
}

void Content::ReleaseAssets() {
    const std::lock_guard lock(mutex);
    assets.clear();
}

std::shared_ptr<void> Content::FindAsset(const std::string& key) {
    const std::lock_guard lock(mutex);
    const auto found = assets.find(key);
    return found == assets.end() ? nullptr : found->second;
}

std::shared_ptr<void> Content::KeepAsset(const std::string& key, std::shared_ptr<void> asset) {
    const std::lock_guard lock(mutex);
    // If two threads have loaded the same asset, `emplace` keeps the first and both receive that
    // one.
    return assets.emplace(key, std::move(asset)).first->second;
}

} // namespace QuillmereGames::Fernhollow::Engine
