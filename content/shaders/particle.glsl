// A round particle.
#pragma name Fernhollow/Particle
#pragma blend alpha
#include "world.glsl"

property float _Softness = 0.3; // The share of the radius over which it fades out.
property float _Star = 0.0;     // 1 pinches the disc into a four-pointed star.
property float _Glow = 0.0;     // 1 only adds light and hides nothing.

#pragma vertex
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aCorner;
layout(location = 2) in vec4 aColor;
out vec2 vCorner;
out vec4 vColor;

void main() {
    vCorner = aCorner.xy;
    vColor = vec4(aColor.rgb, 1.0 - _Glow) * aColor.a;
    gl_Position = uViewProjection * vec4(aPosition, 1);
}

#pragma fragment
in vec2 vCorner;
in vec4 vColor;
out vec4 oColor;

void main() {
    float reach = length(vCorner) + _Star * 1.6 * sqrt(abs(vCorner.x * vCorner.y));
    oColor = vColor * clamp((1.0 - reach) / _Softness, 0.0, 1.0);
}
