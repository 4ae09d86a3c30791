/*
 * Holds a snapshot of GL state for the length of a scope. The constructor reads the state before
 * it changes it, leaving the tests off and all colour channels writable, and the destructor writes
 * it back. Both must run with the same context current.
 */
#include "engine/render/SavedGlState.h"

#include <GLES3/gl3.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// The order ties each switch to its place in `enabled`, whose size must match this list.
constexpr GLenum SWITCHES[] = {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST};

int Read(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

SavedGlState::SavedGlState()
    : program(Read(GL_CURRENT_PROGRAM)),
      vertexArray(Read(GL_VERTEX_ARRAY_BINDING)),
      vertexBuffer(Read(GL_ARRAY_BUFFER_BINDING)),
      activeTexture(Read(GL_ACTIVE_TEXTURE)),
      blendSource(Read(GL_BLEND_SRC_RGB)),
      blendDestination(Read(GL_BLEND_DST_RGB)),
      depthMask(Read(GL_DEPTH_WRITEMASK)),
      stencilMask(Read(GL_STENCIL_WRITEMASK)) {
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        enabled[i] = glIsEnabled(SWITCHES[i]);
        glDisable(SWITCHES[i]);
    }
    // Reading a binding means selecting its unit, so the last of the eight is active afterwards.
    for (std::size_t unit = 0; unit < textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        textures[unit] = Read(GL_TEXTURE_BINDING_2D);
    }
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask.data());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

SavedGlState::~SavedGlState() {
    for (std::size_t i = 0; i < enabled.size(); ++i)
        (enabled[i] ? glEnable : glDisable)(SWITCHES[i]);
    for (std::size_t unit = 0; unit < textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        // An object may have been deleted in the meantime. Its old name is no longer valid to
        // restore, so 0 is bound instead, and likewise for the program and buffers below.
        glBindTexture(GL_TEXTURE_2D, glIsTexture(textures[unit]) ? textures[unit] : 0);
    }
    // Comes after the loop, which moves the active unit.
    glActiveTexture(activeTexture);
    glUseProgram(glIsProgram(program) ? program : 0);
    glBindVertexArray(glIsVertexArray(vertexArray) ? vertexArray : 0);
    glBindBuffer(GL_ARRAY_BUFFER, glIsBuffer(vertexBuffer) ? vertexBuffer : 0);
    glBlendFunc(blendSource, blendDestination);
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    glDepthMask(depthMask != 0);
    glStencilMask(stencilMask);
}

} // namespace QuillmereGames::Fernhollow::Engine
