/*
 * Creates GL objects and puts off their deletion until the context is next in use. The constructor
 * activates `Graphics`, keeps a weak link to its garbage list and generates a name; the destructor
 * only adds kind and name to that list. `Graphics::Activate` later calls `Collect`, which does the
 * deleting. If the list has gone, the link no longer locks and the name is simply forgotten.
 */
#include "engine/render/GlObject.h"

#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

GLuint Create(GlKind kind) {
    GLuint name = 0;
    // clang-format off
    switch (kind) {
    case GlKind::Buffer: glGenBuffers(1, &name); break;
    case GlKind::Framebuffer: glGenFramebuffers(1, &name); break;
    case GlKind::Program: name = glCreateProgram(); break;
    case GlKind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case GlKind::Texture: glGenTextures(1, &name); break;
    case GlKind::VertexArray: glGenVertexArrays(1, &name); break;
    }
    // clang-format on
    return name;
}

void Delete(GlKind kind, GLuint name) {
    // clang-format off
    switch (kind) {
    case GlKind::Buffer: glDeleteBuffers(1, &name); break;
    case GlKind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case GlKind::Program: glDeleteProgram(name); break;
    case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case GlKind::Texture: glDeleteTextures(1, &name); break;
    case GlKind::VertexArray: glDeleteVertexArrays(1, &name); break;
    }
    // clang-format on
}

} // namespace

void detail::GlGarbage::Add(GlKind kind, unsigned name) {
    const std::lock_guard lock(mutex);
    objects.emplace_back(kind, name);
}

void detail::GlGarbage::Collect() {
    // The lock is held through the deletes, so an `Add` from another thread waits and its entry is
    // not cleared unseen.
    const std::lock_guard lock(mutex);
    for (const auto& [kind, name] : objects)
        Delete(kind, name);
    objects.clear();
}

GlObject::GlObject(GlKind kind) : kind(kind) {
    Graphics& graphics = Graphics::Current();
    // This must come before the next two lines: it makes the list to link to and the context that
    // `Create` needs, if there is none yet.
    graphics.Activate();
    garbage = graphics.garbage;
    name = Create(kind);
}

GlObject::~GlObject() {
    if (const auto bin = garbage.lock())
        bin->Add(kind, name);
}

// Swapping leaves the old object with `other`, whose destructor queues it. Plain member assignment
// would overwrite the name and leak the object.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(garbage, other.garbage);
    return *this;
}

void DeclareVertexAttribute(unsigned location, int count, unsigned type, std::size_t stride, std::size_t offset) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the buffer as a pointer.
    const void* const start = reinterpret_cast<const void*>(offset);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), start);
}

} // namespace QuillmereGames::Fernhollow::Engine
