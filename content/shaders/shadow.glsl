// Draws a model's depth as the sun sees it.
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform float uCutoff;

#pragma vertex
layout(location = 0) in vec3 aPosition;
out float vHeight;

void main() {
    vec4 position = uModel * vec4(aPosition, 1);
    vHeight = position.y;
    gl_Position = uViewProjection * position;
}

#pragma fragment
in float vHeight;

void main() {
    if (vHeight > uCutoff)
        discard;
}
