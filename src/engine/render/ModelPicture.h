#pragma once

#include "engine/render/Drawable.h"

#include <string>

namespace QuillmereGames::Fernhollow::Engine {

class Node;
class Texture;
template <class T>
class Fields;

struct PictureOptions {
    static void Describe(Fields<PictureOptions>& fields);

    int width = 192;
    int height = 192;
    /// Degrees that the eye stands to the right of the model's front, and above it.
    float yaw = 28;
    float pitch = 26;
    /// The share of the picture left clear at each edge.
    float margin = 0.04f;
};

/// Pictures of models for the interface, framed to fit, on a clear background. Nothing is loaded or drawn until the
/// texture is first used.
class ModelPicture {
public:
    /// In content: `{pictureOf: PREFAB}`, with any of the options.
    static std::shared_ptr<Texture> Load(const Node& source);

    static std::shared_ptr<Texture> Of(std::vector<Drawable> drawables, const PictureOptions& options = {});

    /// Of everything in a prefab but its sea, as authored and in its own sun's light. None of its hooks run, and it
    /// cannot refer to objects outside itself.
    static std::shared_ptr<Texture> OfPrefab(std::string file, const PictureOptions& options = {});
};

} // namespace QuillmereGames::Fernhollow::Engine
