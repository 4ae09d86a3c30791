/*
 * Keeps triangles in main memory and copies them to GL buffers when they are first drawn. Building
 * and measuring a mesh therefore needs no context. `Draw` uploads whenever `layout` reads as
 * empty, which is also the case once the context it was made in has gone, so the copy in memory
 * has to stay.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Graphics.h"
#include "engine/render/shapes/ModelBuilder.h"

#include <GLES3/gl3.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

template <class T>
GlObject UploadBuffer(GLenum target, const std::vector<T>& items) {
    GlObject buffer(GlKind::Buffer);
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
    return buffer;
}

} // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices(std::move(vertices)), indices(std::move(indices)) {
    this->vertices.shrink_to_fit();
    for (const Vertex& vertex : this->vertices)
        bounds.Encapsulate(vertex.position);
}

std::shared_ptr<Mesh> Mesh::Load(const Node& source) {
    return std::make_shared<Mesh>(ModelBuilder::Build(source));
}

std::vector<std::array<Vec3, 3>> Mesh::Triangles(const glm::mat4& world) const {
    std::vector<std::array<Vec3, 3>> triangles(TriangleCount());
    // Index 7 fills corner 1 of triangle 2. The number of indices must be a multiple of three.
    for (std::size_t i = 0; i < indices.size(); ++i)
        triangles[i / 3][i % 3] = world * Vec4(vertices[indices[i]].position, 1);
    return triangles;
}

void Mesh::Draw() const {
    if (indices.empty())
        return;
    if (!layout)
        Upload();
    glBindVertexArray(layout.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    // Unbinding keeps a later element buffer binding from changing this mesh's vertex array.
    glBindVertexArray(0);
    Graphics::Current().CountDraw(TriangleCount());
}

void Mesh::Upload() const {
    layout = GlObject(GlKind::VertexArray);
    // The array must be bound before the index buffer, since it records that binding and `Draw`
    // binds nothing else.
    glBindVertexArray(layout.Name());
    vertexBuffer = UploadBuffer(GL_ARRAY_BUFFER, vertices);
    indexBuffer = UploadBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    DeclareVertexAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DeclareVertexAttribute<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    DeclareVertexAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

} // namespace QuillmereGames::Fernhollow::Engine
