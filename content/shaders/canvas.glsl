// What the interface's shaders share. Positions are in pixels, and colours are multiplied by their alpha.
#pragma blend alpha
#pragma cull off
#pragma depth off

#pragma vertex
uniform vec2 targetSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
flat out vec4 tint;

void main() {
    uv = vertexUv;
    tint = vertexColor;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0, 1);
}

#pragma fragment
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 color;
