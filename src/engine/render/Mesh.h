#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Bounds.h"
#include "engine/render/GlObject.h"

namespace QuillmereGames::Fernhollow::Engine {

class Node;

/// Shaders get these as the attributes 0, 1 and 2. In a model, the colour's alpha is how much the surface glows.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Pixel color;
};

/// Vertex-coloured triangles that are drawn in one call. They reach OpenGL when they are first drawn.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    /// In content: the path of a model file, or a list of shapes in place. See docs/models.md.
    static std::shared_ptr<Mesh> Load(const Node& source);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    const Bounds& LocalBounds() const { return bounds; }

    std::vector<std::array<Vec3, 3>> Triangles(const glm::mat4& world) const;

    /// Draws with the shader in use.
    void Draw() const;

private:
    void Upload() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    mutable GlObject layout, vertexBuffer, indexBuffer;
};

} // namespace QuillmereGames::Fernhollow::Engine
