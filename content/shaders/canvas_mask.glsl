#include "canvas.glsl"

void main() {
    if (texture(picture, uv).a < 0.5)
        discard;
    color = tint;
}
