#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

enum class GlKind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

namespace detail {
/// The objects of one context that their owners have dropped. It lives exactly as long as the context.
class GlGarbage {
public:
    void Add(GlKind kind, unsigned name);
    void Collect();

private:
    std::mutex mutex;
    std::vector<std::pair<GlKind, unsigned>> objects;
};
} // namespace detail

/// Owns one OpenGL object. It may be dropped on any thread and at any time, even after the game has ended: the
/// object is deleted the next time the context is used, or goes with it. Once its context is gone it reads as empty.
class GlObject {
public:
    GlObject() = default;

    /// Creates the object, and the game's context if there is none yet.
    explicit GlObject(GlKind kind);
    ~GlObject();
    GlObject(GlObject&& other) noexcept = default;
    GlObject& operator=(GlObject&& other) noexcept;

    explicit operator bool() const { return !garbage.expired(); }
    unsigned Name() const { return name; }

private:
    GlKind kind = GlKind::Buffer;
    unsigned name = 0;
    std::weak_ptr<detail::GlGarbage> garbage;
};

/// Tells the bound vertex array where an attribute lies in the bound buffer: `count` values of the GL type `type`,
/// `offset` bytes into each `Vertex`. Bytes are read as fractions of 255.
void DeclareVertexAttribute(unsigned location, int count, unsigned type, std::size_t stride, std::size_t offset);
template <class Vertex>
void DeclareVertexAttribute(unsigned location, int count, unsigned type, std::size_t offset) {
    DeclareVertexAttribute(location, count, type, sizeof(Vertex), offset);
}

} // namespace QuillmereGames::Fernhollow::Engine
