/*
 * Draws a list with one upload of all its vertices and then one draw call per batch, in list
 * order, as later batches cover earlier ones. For each batch it sets the shader, texture, scissor
 * rectangle and stencil test. Masks live in the stencil buffer: their shapes are drawn there
 * without colour, and drawn again to take them away.
 */
#include "engine/render/CanvasRenderer.h"

#include "engine/base/Services.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

using Stencil = DrawList::Stencil;

bool ShapesMask(const DrawList::Batch& batch) {
    return batch.stencil == Stencil::AddMask || batch.stencil == Stencil::RemoveMask;
}

// A pixel's stencil value is the number of nested masks that cover it.
void ApplyMasking(const DrawList::Batch& batch) {
    // The shape of a mask changes only the stencil buffer, never the picture.
    const GLboolean shown = !ShapesMask(batch);
    glColorMask(shown, shown, shown, shown);
    if (batch.maskDepth == 0)
        return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    const bool adds = batch.stencil == Stencil::AddMask;
    // The depth of a mask's shape includes the mask itself. At depth 1 it therefore passes where
    // the stencil is 0 and raises it to 1; where its triangles overlap, the second finds 1 and
    // fails, so no pixel counts twice. Content at depth 1 then needs exactly 1, and removal lowers
    // 1 to 0 just as safely against overlap.
    glStencilFunc(batch.stencil == Stencil::Outside ? GL_NOTEQUAL : GL_EQUAL, batch.maskDepth - (adds ? 1 : 0), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, shown ? GL_KEEP : adds ? GL_INCR : GL_DECR);
}

// The cast to whole pixels loses nothing for pushed clips, which `DrawList::PushClip` has rounded.
// A negative size would be a GL error.
void ApplyClip(const Rect& clip) {
    const glm::ivec2 corner(clip.min), size(clip.Size());
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

CanvasRenderer& CanvasRenderer::Current() {
    return GameLocal<CanvasRenderer>();
}

void CanvasRenderer::Draw(const DrawList& list) {
    Graphics& graphics = Graphics::Current();
    graphics.Activate();
    const auto plain = Shader::FromFile("shaders/canvas_plain.glsl");
    const auto textured = Shader::FromFile("shaders/canvas_textured.glsl");
    const auto mask = Shader::FromFile("shaders/canvas_mask.glsl");

    // A texture that paints itself on demand draws with state of its own, so that comes first.
    for (const DrawList::Batch& batch : list.Batches())
        if (batch.texture)
            batch.texture->Bind();

    Upload(list);
    glEnable(GL_SCISSOR_TEST);
    // Stencil writes pass through this mask, so bits left out by earlier drawing would spoil the
    // counting.
    glStencilMask(0xFF);
    const Shader* inUse = nullptr;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Shader* shader = (!batch.texture ? plain : ShapesMask(batch) ? mask : textured).get();
        // Uniforms belong to a shader program, so the target size is set again after each switch.
        // Consecutive batches with the same shader skip both steps.
        if (shader != inUse) {
            inUse = shader;
            shader->Use();
            shader->Set("targetSize", graphics.TargetSize());
        }
        // The first loop has left the last texture bound, so each batch needs its own again.
        if (batch.texture)
            batch.texture->Bind();
        ApplyClip(batch.clip);
        ApplyMasking(batch);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        graphics.CountDraw(batch.vertexCount / 3);
    }
    ApplyMasking({});
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void CanvasRenderer::Upload(const DrawList& list) {
    if (!vertexArray) {
        vertexArray = GlObject(GlKind::VertexArray);
        vertexBuffer = GlObject(GlKind::Buffer);
    }
    // The vertex array records the attribute layout together with the buffer bound at that moment,
    // so both are bound before the attributes are declared.
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    // Replaces the whole store on each upload, so nothing of the list before remains.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    using Vertex = DrawList::Vertex;
    DeclareVertexAttribute<Vertex>(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DeclareVertexAttribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DeclareVertexAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, premultipliedColor));
}

} // namespace QuillmereGames::Fernhollow::Engine
