// Water: pale shallows and foam along the shore, glints further out, and haze towards the horizon.
#pragma name Fernhollow/Sea
#include "world.glsl"

property vec4 _Color = vec4(0.16, 0.62, 0.82, 1);
property vec4 _ShallowColor = vec4(0.45, 0.89, 0.86, 1);
property vec4 _FoamColor = vec4(1, 1, 1, 1);
property vec4 _Haze = vec4(0.93, 0.96, 0.92, 1);
property float _Horizon = -26.0;
// Set by the Sea component.
property sampler2D _ShoreMap;
property vec4 _ShoreArea = vec4(0, 0, 1, 6);

#pragma vertex
layout(location = 0) in vec3 aPosition;
out vec2 vPoint;
out vec3 vShadow;

void main() {
    vec4 position = uModel * vec4(aPosition, 1);
    vPoint = position.xz;
    vShadow = (uWorldToShadow * position).xyz;
    gl_Position = uViewProjection * position;
}

#pragma fragment
in vec2 vPoint;
in vec3 vShadow;
out vec4 oColor;

// Like a sine of `turns` whole turns, and much cheaper without a graphics card.
vec4 Wave(vec4 turns) {
    vec4 x = fract(turns) * 2.0 - 1.0;
    return 4.0 * x * (1.0 - abs(x));
}

float Ramp(float from, float to, float x) {
    return clamp((x - from) / (to - from), 0.0, 1.0);
}

void main() {
    float turns = uTime / 6.2831853;
    vec4 swell = Wave(vPoint.x * vec4(0.11, -0.07, 0.043, 0.31) + vPoint.y * vec4(0.05, 0.13, -0.09, 0.17) +
                      turns * vec4(0.5, 0.4, 0.3, 0.9));
    float shore = texture(_ShoreMap, (vPoint - _ShoreArea.xy) / _ShoreArea.z).r * _ShoreArea.w;
    float wobbling = shore + 0.10 * swell.w + 0.10 * swell.y;

    float depth = Ramp(0.4, 5.4, shore + 0.3 * swell.x);
    depth = 0.75 * depth * (2.0 - depth) + 0.25 * Ramp(1.9, 2.1, wobbling);
    vec3 color = mix(_ShallowColor.rgb, _Color.rgb, depth) + 0.012 * (swell.x + swell.y + swell.z);

    vec4 ripple = Wave(vec4(vPoint.y * 0.36 + 0.22 * swell.x + 0.05 * swell.w + turns * 0.3,
                            vPoint.x * 0.19 + 0.5 * swell.y + 0.4 * swell.z, wobbling * 0.8 + turns * 1.1, 0));
    float glint = Ramp(1.86, 1.93, ripple.x * 1.3 + ripple.y * 0.66) * depth * 0.32;
    float breaker = Ramp(0.78, 0.95, ripple.z) * Ramp(2.0, 0.5, shore) * 0.75;
    float foam = Ramp(0.42, 0.32, wobbling) * 0.92;
    color = mix(color, _FoamColor.rgb, max(glint, max(breaker, foam)));

    color *= mix(vec3(0.74, 0.82, 0.9), vec3(1), texture(uShadowMap, vShadow));
    float haze = Ramp(_Horizon + 13.0, _Horizon, vPoint.y);
    oColor = vec4(mix(color, _Haze.rgb, haze * haze * 0.62), 1);
}
