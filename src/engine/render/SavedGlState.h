#pragma once

#include <array>

namespace QuillmereGames::Fernhollow::Engine {

/// Lets one drawing interrupt another: it switches the tests and masks off, and when it goes it puts back the state
/// that the interrupted drawing had set.
class SavedGlState {
public:
    SavedGlState();
    ~SavedGlState();
    SavedGlState(const SavedGlState&) = delete;
    SavedGlState& operator=(const SavedGlState&) = delete;

private:
    std::array<bool, 5> enabled{};
    std::array<unsigned char, 4> colorMask{};
    std::array<int, 8> textures{};
    int program, vertexArray, vertexBuffer, activeTexture, blendSource, blendDestination, depthMask, stencilMask;
};

} // namespace QuillmereGames::Fernhollow::Engine
