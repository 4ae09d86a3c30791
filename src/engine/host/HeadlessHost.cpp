#include "engine/host/HeadlessHost.h"

#include "engine/base/Clock.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Application.h"
#include "engine/ui/Screen.h"

namespace QuillmereGames::Fernhollow::Engine {

namespace {
/// A frame is no whole number of ticks, but sixty of them must make exactly a second.
TimeSpan DurationOf(std::int64_t frames) {
    return TimeSpan::FromTicks(frames * TimeSpan::TICKS_PER_SECOND / HeadlessHost::FRAME_RATE);
}
} // namespace

HeadlessHost::HeadlessHost(glm::ivec2 size) {
    Screen::SetSize(size);
}

void HeadlessHost::PlayFrame() {
    ++frames;
    Clock::Advance(DurationOf(frames) - DurationOf(frames - 1));
    Application::Current().Frame(1.0 / FRAME_RATE);
}

Bitmap HeadlessHost::Picture() {
    RenderTarget target(Screen::Size().x, Screen::Size().y, Multisampling::FourTimes);
    {
        const RenderTarget::Scope drawing(target);
        DrawFrame();
    }
    return target.Read();
}

} // namespace QuillmereGames::Fernhollow::Engine
