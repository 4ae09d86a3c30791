/*
 * Lets drawing go to an off-screen picture and reads it back as a bitmap. A `Scope` creates the GL
 * objects on first use and redirects `Graphics`; when it ends, it resolves the picture and
 * restores the former target. With multisampling, drawing lands in a second framebuffer, and
 * `Resolve` averages its colour into the one that holds the texture. `Read` takes its pixels from
 * there.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/Errors.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// Attaches to whichever framebuffer is bound, so the caller binds first and keeps the returned
// object. With 0 samples the storage is an ordinary one.
GlObject AttachStorage(GLenum attachment, GLenum format, int samples, int width, int height) {
    GlObject storage(GlKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
    return storage;
}

// Undoes premultiplied alpha, rounding to the nearest: a channel of 64 at alpha 128 becomes 128.
// The cap catches channels that exceed their alpha, and alpha 0 must not reach the division.
Pixel Straightened(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255)
        return pixel;
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

} // namespace

// The former target is noted before anything changes, so scopes can nest as long as they end in
// reverse order.
RenderTarget::Scope::Scope(RenderTarget& target) : target(target), previous(Graphics::Current().CurrentTarget()) {
    if (!target.framebuffer)
        target.Create();
    Graphics::Current().SetTarget({target.DrawFramebuffer(), target.width, target.height});
}

RenderTarget::Scope::~Scope() {
    // `Resolve` leaves its own framebuffers bound, so the former target is set after it.
    target.Resolve();
    Graphics::Current().SetTarget(previous);
}

RenderTarget::RenderTarget(int width, int height, Multisampling multisampling)
    : width(width),
      height(height),
      samples(multisampling == Multisampling::FourTimes ? 4 : 0),
      texture(std::make_shared<Texture>(width, height)) {
    if (width < 1 || height < 1 || width > Bitmap::MAX_SIDE || height > Bitmap::MAX_SIDE)
        throw ArgumentError(fmt::format("A render target cannot be {} x {} pixels.", width, height));
}

Bitmap RenderTarget::Read() {
    Bitmap bitmap(width, height);
    // Nothing has been drawn into it yet, so there is nothing to read.
    if (!framebuffer)
        return bitmap;
    // This allows reading while a scope is still open, which is also why the current target is
    // bound again below.
    Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, Graphics::Current().CurrentTarget().framebuffer);
    // GL delivers the bottom row first.
    bitmap.FlipVertically();
    std::ranges::transform(bitmap.Pixels(), bitmap.Pixels().begin(), Straightened);
    return bitmap;
}

void RenderTarget::Create() {
    texture->Bind();
    framebuffer = GlObject(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->GlName(), 0);
    if (samples > 0) {
        sampledFramebuffer = GlObject(GlKind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer.Name());
        sampledColor = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    }
    // This lands on the framebuffer bound last, the one that is drawn into. With multisampling,
    // the texture's framebuffer therefore has colour alone.
    depthStencil = AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, width, height);

    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, Graphics::Current().CurrentTarget().framebuffer);
    if (!complete) {
        // Emptied so that the next scope tries again and `Read` does not take the target for a
        // finished one.
        framebuffer = {};
        throw Error(fmt::format("The graphics driver cannot draw a picture of {} x {} pixels.", width, height));
    }
}

unsigned RenderTarget::DrawFramebuffer() const {
    return samples > 0 ? sampledFramebuffer.Name() : framebuffer.Name();
}

void RenderTarget::Resolve() const {
    if (samples == 0)
        return;
    // Without samples, drawing has already gone straight to the texture. A multisampled blit needs
    // equal rectangles on both sides.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace QuillmereGames::Fernhollow::Engine
