/*
 * Keeps track of the GL context, the current target and the draw counts. A non-null `garbage`
 * stands for a context: `AttachWindow` sets it for the window's, `Activate` sets it with an
 * offscreen one, and `DetachWindow` drops it, after which objects of that context read as empty.
 */
#include "engine/render/Graphics.h"

#include "engine/base/Services.h"
#include "engine/render/OffscreenContext.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace QuillmereGames::Fernhollow::Engine {

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

Graphics& Graphics::Current() {
    return GameLocal<Graphics>();
}

void Graphics::AttachWindow() {
    garbage = std::make_shared<detail::GlGarbage>();
}

void Graphics::DetachWindow() {
    garbage.reset();
    target = {};
}

void Graphics::Activate() {
    if (!garbage) {
        offscreen = std::make_unique<OffscreenContext>();
        garbage = std::make_shared<detail::GlGarbage>();
    }
    garbage->Collect();
}

bool Graphics::IsSoftware() {
    Activate();
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void Graphics::SetTarget(const Target& newTarget) {
    Activate();
    target = newTarget;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
}

void Graphics::Clear(Color color) {
    Activate();
    // `glClear` obeys the write masks, so one left off by an earlier draw would let old contents
    // stay.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // The colour is premultiplied: white with an alpha of 0.5 clears to 0.5 in all four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Graphics::CountDraw(int triangles) {
    ++counts.drawCalls;
    counts.triangles += triangles;
}

} // namespace QuillmereGames::Fernhollow::Engine
