#include "canvas.glsl"

void main() {
    color = texture(picture, uv) * tint;
}
