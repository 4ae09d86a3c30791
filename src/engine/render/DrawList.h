#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <glm/fwd.hpp>

#include <memory>
#include <span>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

class Texture;

/// One frame of the interface as batches of triangles, back to front, for `CanvasRenderer` to draw. Painters give
/// their shapes in local units; the list keeps them in pixels, with y up, and drops whatever the clip hides.
class DrawList {
public:
    struct Vertex {
        Vec2 position, uv;
        Pixel premultipliedColor;
    };

    enum class Stencil { Inside, Outside, AddMask, RemoveMask };

    struct Batch {
        std::shared_ptr<Texture> texture;
        Rect clip;
        Stencil stencil = Stencil::Inside;
        int maskDepth = 0;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// The side of a line through `point` that `normal` points to.
    struct HalfPlane {
        Vec2 point, normal;
    };

    /// Empties the list for a target of this many pixels.
    void Reset(Vec2 targetSize);

    /// The pixels per unit of things at rest: pictures and letters shown at this scale are pixel exact.
    void SetCanvasScale(float scale) { canvasScale = scale; }
    /// From the local units of what is painted next to pixels.
    void SetTransform(const glm::mat4& localToPixels);
    /// Multiplies the alpha of what is painted next.
    void SetAlpha(float value) { alpha = value; }
    /// What is painted next is kept only where it lies in all of these, in local units.
    void SetCuts(std::initializer_list<HalfPlane> planes) { cuts = planes; }

    /// Without a texture the quad is plain colour.
    void AddQuad(const Rect& area, Color color, const std::shared_ptr<Texture>& texture = {},
                 const Rect& uv = {{0, 0}, {1, 1}});

    /// Narrows the clip to a rectangle in pixels.
    void PushClip(const Rect& pixels);
    void PopClip() { clips.pop_back(); }

    /// What is painted between `BeginMask` and `EndMask` is not shown. Its shape limits what follows, until `PopMask`.
    void BeginMask();
    void EndMask();
    void PopMask();
    /// While set, what is painted shows only outside the mask instead.
    void SetOutsideMask(bool outside) { outsideMask = outside; }

    /// The pixels per local unit to rasterise at. It moves in steps, so that a scale animation needs few rasters.
    float RasterScale() const { return rasterScale; }
    /// True when one raster pixel covers exactly one pixel of the target.
    bool IsPixelExact() const { return pixelExact; }
    /// The nearest local point that lies on a pixel corner if the list is pixel exact, or else the point itself.
    Vec2 Snapped(Vec2 point) const;
    /// The bounds of the clip in local units.
    Rect VisibleArea() const;
    bool CanShow(const Rect& area) const;

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    struct Mask {
        std::size_t firstBatch, endBatch;
    };

    Vec2 ToPixels(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Batch& BatchFor(const std::shared_ptr<Texture>& texture);
    void AddPolygon(std::span<Vertex> corners, const std::shared_ptr<Texture>& texture);

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Rect> clips{Rect{}};
    std::vector<Mask> masks;
    std::vector<HalfPlane> cuts;
    Vec2 origin{0}, xAxis{1, 0}, yAxis{0, 1};
    float canvasScale = 1, rasterScale = 1, alpha = 1;
    bool pixelExact = true, paintingMask = false, outsideMask = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
