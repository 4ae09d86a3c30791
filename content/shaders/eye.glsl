// Round eyes in the sun, with lids that a Blinker draws down over them.
#pragma name Fernhollow/Eye
#include "world.glsl"

property vec4 _Color = vec4(1, 1, 1, 1);
property vec4 _LidColor = vec4(0.85, 0.75, 0.62, 1);
property float _EyeLidValue = 0.0; // 0 is open and 1 is shut.
// Not sampled. The build effect shows only materials that have this slot.
property sampler2D _MainTex;

#pragma vertex
#include "surface_vertex.glsl"

void main() {
    float lidEdge = 1.4 - 2.8 * _EyeLidValue;
    float covered = smoothstep(lidEdge - 0.3, lidEdge + 0.3, aNormal.y);
    Surface(WorldPosition(), WorldNormal(), mix(aColor.rgb * _Color.rgb, _LidColor.rgb, covered), vec3(0));
}

#pragma fragment
#include "surface_fragment.glsl"

void main() {
    oColor = vec4(SurfaceColor(), 1);
}
