#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

class DrawList;

/// Something that paints the rectangle of its object. A disabled one is neither seen nor hit.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = Clamp01(alpha); }

    /// Whether a tap on it stops there, for the nearest control above it to handle.
    bool TakesTaps() const { return _takesTaps; }

    virtual void Paint(DrawList& list, const Rect& box) const = 0;

protected:
    explicit Graphic(bool takesTaps) : _takesTaps(takesTaps) {}

private:
    Color _color;
    bool _takesTaps;
};

} // namespace QuillmereGames::Fernhollow::Engine
