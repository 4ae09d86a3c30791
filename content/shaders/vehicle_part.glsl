// A vehicle's part, revealed from one end of its bounds to the other behind a ragged, glowing edge. Models have no
// texture coordinates, so the textures are projected along the axis that a face looks down most.
#pragma name Quillmere Games/Vehicle Part
#pragma cull off
#include "world.glsl"

property sampler2D _TextureMain;
property sampler2D _TextureDetails;
property sampler2D _TextureNormal;
property sampler2D _TextureNoise;      // Frays the edge.
property sampler2D _TextureCamouflage; // Covers the paint, but not what glows.
property float _CamouflageSize = 4.0;  // The length after which it repeats.
property int _CamouflageToggle = 0;
property float _SmoothnessMultiplier = 0.2;

property float _ProgressAmount = 1.0;
property float _ProgressTransitionSize = 0.12; // As a fraction of the part.
property float _ProgressGlowStrength = 0.0;
property vec4 _ProgressGlowColor = vec4(1, 0.8, 0.3, 1);
property vec4 _ProgressRotation = vec4(0, 0, 0, 0); // Radians. Unturned, a part grows upwards.
property vec4 _ProgressBoundCenter = vec4(0, 0, 0, 0);
property vec4 _ProgressBoundExtents = vec4(1, 1, 1, 0);

#pragma vertex
#include "surface_vertex.glsl"

out vec4 vPaint;
out vec2 vProjected;
out vec3 vNormal;
out vec3 vToEye;
out float vAlong; // 0 where the building begins, 1 where it ends.

vec2 Turned(vec2 point, float angle) {
    return mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * point;
}

vec3 BuildDirection() {
    vec3 direction = vec3(0, 1, 0);
    direction.xy = Turned(direction.xy, _ProgressRotation.z);
    direction.yz = Turned(direction.yz, _ProgressRotation.x);
    direction.zx = Turned(direction.zx, _ProgressRotation.y);
    return direction;
}

void main() {
    vec3 direction = BuildDirection();
    float reach = max(dot(abs(direction), _ProgressBoundExtents.xyz), 0.001);
    vAlong = 0.5 + 0.5 * dot(aPosition - _ProgressBoundCenter.xyz, direction) / reach;

    vec3 facing = abs(aNormal);
    vProjected = facing.y >= max(facing.x, facing.z) ? aPosition.xz : facing.x > facing.z ? aPosition.zy : aPosition.xy;
    vPaint = aColor;
    vNormal = WorldNormal();
    vToEye = uEye - WorldPosition();
    Surface(WorldPosition(), vNormal, vec3(1), vec3(0));
}

#pragma fragment
#include "surface_fragment.glsl"

in vec4 vPaint;
in vec2 vProjected;
in vec3 vNormal;
in vec3 vToEye;
in float vAlong;

vec3 Paint() {
    vec3 paint = vPaint.rgb * texture(_TextureMain, vProjected).rgb;
    if (_CamouflageToggle == 1)
        paint = mix(texture(_TextureCamouflage, vProjected / _CamouflageSize).rgb, paint, vPaint.a);
    return paint * texture(_TextureDetails, vProjected).rgb;
}

float Gloss() {
    // A normal map that is not set samples as white, which no real one does.
    vec3 bump = texture(_TextureNormal, vProjected).rgb * 2.0 - 1.0;
    vec3 normal = normalize(vNormal + (length(bump) < 1.5 ? vec3(bump.xy, 0) : vec3(0)));
    return pow(max(dot(normal, normalize(normalize(vToEye) + uToSun)), 0.0), 24.0) * _SmoothnessMultiplier;
}

void main() {
    // The edge travels a little further than the part is long, so that a finished part has none.
    float edge = max(_ProgressTransitionSize, 0.001);
    float fray = texture(_TextureNoise, vProjected * 0.4).r;
    float behind = _ProgressAmount * (1.0 + 2.0 * edge) - vAlong - fray * edge;
    vec3 color = Paint() * SurfaceColor() + Gloss();
    if (behind < 0.0)
        discard;

    float glow = max(1.0 - smoothstep(0.0, edge, behind), 0.8 * _ProgressGlowStrength);
    oColor = vec4(mix(color, _ProgressGlowColor.rgb, gl_FrontFacing ? glow : 1.0), 1);
}
