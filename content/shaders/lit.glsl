// A model in the sun, painted by its vertex colours.
#pragma name Fernhollow/Lit
#include "world.glsl"

property vec4 _Color = vec4(1, 1, 1, 1);
property vec4 _EmissionColor = vec4(0, 0, 0, 1);
// Not sampled, as models have no texture coordinates. The build effect shows only materials that have this slot.
property sampler2D _MainTex;

#pragma vertex
#include "surface_vertex.glsl"

void main() {
    Surface(WorldPosition(), WorldNormal(), aColor.rgb * _Color.rgb, _EmissionColor.rgb);
}

#pragma fragment
#include "surface_fragment.glsl"

void main() {
    oColor = vec4(SurfaceColor(), 1);
}
