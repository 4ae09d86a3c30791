#pragma once

#include "engine/render/GlObject.h"

namespace QuillmereGames::Fernhollow::Engine {

class DrawList;

/// Draws a `DrawList` over the current target, which needs a cleared stencil buffer if the list has masks. Every
/// edge is already smooth in the atlas, so a fragment costs one texture sample at most.
class CanvasRenderer {
public:
    static CanvasRenderer& Current();

    void Draw(const DrawList& list);

private:
    void Upload(const DrawList& list);

    GlObject vertexArray, vertexBuffer;
};

} // namespace QuillmereGames::Fernhollow::Engine
