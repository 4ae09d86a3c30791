// What is still to be built of a model under construction: a pale, see-through likeness above the cut, so that a model
// that has only just begun already shows what it will be. It casts no shadow, and hides nothing behind it.
#pragma name Fernhollow/BuildGhost
#pragma blend alpha
#include "world.glsl"

property float _Cutoff = 0.0;      // A height in the world, as on the build material.
property vec4 _GhostColor = vec4(0.9, 0.97, 1, 1);
property float _Paint = 0.5;       // How much of the model's own colours shows through the pale tint.
property float _Opacity = 0.4;     // Of faces seen head on.
property float _Outline = 0.4;     // Added where faces turn away, which traces the model's outline.
property float _Fade = 0.6;        // How far above the cut the likeness comes in, in world units.

#pragma vertex
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;

out vec3 vPosition;
out vec3 vNormal;
out vec3 vColor;

void main() {
    vPosition = (uModel * vec4(aPosition, 1)).xyz;
    vNormal = normalize(mat3(uModel) * aNormal);
    // Soft light without shadows: the sky from above, the sun on the faces that look at it.
    vec3 paint = mix(_GhostColor.rgb, aColor.rgb, _Paint);
    float light = 0.8 + 0.25 * clamp(dot(vNormal, uToSun), 0.0, 1.0) + 0.1 * vNormal.y;
    vColor = paint * light;
    gl_Position = uViewProjection * vec4(vPosition, 1);
}

#pragma fragment
in vec3 vPosition;
in vec3 vNormal;
in vec3 vColor;

out vec4 oColor;

void main() {
    float above = vPosition.y - _Cutoff;
    if (above < 0.0)
        discard;
    float facing = abs(dot(normalize(vNormal), normalize(uEye - vPosition)));
    float alpha = (_Opacity + _Outline * pow(1.0 - facing, 2.0)) * smoothstep(0.0, _Fade, above);
    oColor = vec4(vColor * alpha, alpha);
}
