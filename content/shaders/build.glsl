// A model under construction: cut off at a height, with a glowing edge. Its insides stand in for the cut's surface.
#pragma name Fernhollow/Build
#pragma cull off
#include "world.glsl"

property float _Cutoff = 0.0;    // A height in the world.
property float _EdgeWidth = 0.7; // How far below the cut the flash of a purchase reaches. Above 1 all of it flashes.
property float _RimWidth = 0.11; // The part of the edge that always glows.
property vec4 _EdgeColor = vec4(1, 0.75, 0.2, 1);
property vec4 _RimColor = vec4(1, 0.98, 0.8, 1);
property vec4 _CutColor = vec4(1, 0.85, 0.45, 1);
property vec4 _EmissionColor = vec4(0, 0, 0, 1);
// Taken over from the model's own material, but not sampled: models have no texture coordinates.
property sampler2D _MainTex;
property sampler2D _NormalMap;
property sampler2D _EmissionMap;

#pragma vertex
#include "surface_vertex.glsl"

out vec3 vPosition;

void main() {
    vec3 normal = WorldNormal();
    vPosition = WorldPosition();
    // Floors are seen from inside, and must win against whatever they stand on.
    vPosition.y += normal.y < -0.99 ? 0.012 : 0.0;
    Surface(vPosition, normal, aColor.rgb, _EmissionColor.rgb);
}

#pragma fragment
#include "surface_fragment.glsl"

in vec3 vPosition;

void main() {
    float below = _Cutoff - vPosition.y;
    if (below < 0.0)
        discard;

    float flash = clamp(1.0 - below / max(_EdgeWidth, 0.001), 0.0, 1.0);
    float surge = clamp((_EdgeWidth - 1.0) * 0.1, 0.0, 0.85);
    float rim = clamp(2.0 - 2.0 * below / _RimWidth, 0.0, 1.0);
    float halo = clamp(1.0 - below / (_RimWidth * 4.0), 0.0, 1.0) * (0.45 + 0.15 * sin(uTime * 3.0));
    vec3 outside = mix(SurfaceColor(), _EdgeColor.rgb, max(max(halo, surge), flash * flash)) + 0.3 * surge;
    outside = mix(outside, _RimColor.rgb, rim);

    // Bands of light wander over the cut, at the place where the line of sight passes through it.
    vec3 onCut = mix(vPosition, uEye, below / (uEye.y - vPosition.y));
    float band = smoothstep(-0.4, 0.4, sin((onCut.x + onCut.z) * 7.0 - uTime * 2.0));
    vec3 inside = mix(_CutColor.rgb, _EdgeColor.rgb, 0.3 * band);

    oColor = vec4(gl_FrontFacing ? outside : inside, 1);
}
