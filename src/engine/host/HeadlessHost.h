#pragma once

#include "engine/host/Host.h"
#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>

namespace QuillmereGames::Fernhollow::Engine {

/// Runs the game without a display, on the virtual clock and as fast as it can. It needs no graphics driver until it
/// is asked for a picture.
class HeadlessHost : public Host {
public:
    static constexpr int FRAME_RATE = 60;

    explicit HeadlessHost(glm::ivec2 size);

    /// Moves the clock by one frame and plays it, drawing nothing.
    void PlayFrame();

    /// The screen as it stands.
    Bitmap Picture();

    const std::vector<std::string>& OpenedLinks() const { return openedLinks; }

private:
    void Open(const std::string& link) override { openedLinks.push_back(link); }

    std::int64_t frames = 0;
    std::vector<std::string> openedLinks;
};

} // namespace QuillmereGames::Fernhollow::Engine
