#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/GlObject.h"

#include <span>

namespace QuillmereGames::Fernhollow::Engine {

/// How far the sunlight gets, as a depth picture taken from the sun. Nearly everything stands still, so that part is
/// kept in a layer of its own and only what has lately moved is drawn again.
///
/// A material with a "_Cutoff" casts no shadow above that height.
class ShadowMap {
public:
    explicit ShadowMap(int pixels) : pixels(pixels) {}

    void Update(std::span<const Drawable> drawables, const Sunlight& light);
    void Bind(int unit) const;

    /// From the world to the map, on whose axes everything lies between 0 and 1.
    glm::mat4 WorldToMap() const;
    float TexelSize() const { return 1.0f / static_cast<float>(pixels); }

private:
    struct Caster {
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 world;
        float cutoff;

        bool operator==(const Caster&) const = default;
    };

    struct Watched {
        Caster caster;
        int updatesUntilSettled;
    };

    struct Layer {
        GlObject depth, framebuffer;
        std::vector<Caster> casters;
    };

    void Watch(std::span<const Drawable> drawables);
    void Target(Layer& layer) const;
    void Draw(const std::vector<Caster>& casters) const;

    int pixels;
    glm::mat4 lightView{0};
    std::vector<Watched> watched;
    Layer still, all;
};

} // namespace QuillmereGames::Fernhollow::Engine
