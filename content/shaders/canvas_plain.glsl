#include "canvas.glsl"

void main() {
    color = tint;
}
