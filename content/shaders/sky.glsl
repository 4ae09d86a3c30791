// The sky, painted on a backdrop that stands where the sea ends: a gradient with drifting clouds.
#pragma name Fernhollow/Sky
#include "world.glsl"

property vec4 _Tint = vec4(0.45, 0.75, 0.96, 1);
property vec4 _Haze = vec4(0.93, 0.96, 0.92, 1);
property vec4 _CloudColor = vec4(1, 1, 1, 0.9);
property float _Horizon = -26.0; // The backdrop's z.

#pragma vertex
layout(location = 0) in vec3 aPosition;
out vec3 vSight;

void main() {
    vec4 far = uModel * vec4(aPosition, 1);
    vSight = far.xyz / far.w - uEye;
    gl_Position = vec4(aPosition, 1);
}

#pragma fragment
in vec3 vSight;
out vec4 oColor;

// The outline of a row of round puffs.
float Puffs(float x) {
    float within = fract(x) * 2.0 - 1.0;
    return sqrt(1.0 - within * within * 0.9);
}

// A row of separate clouds with flat undersides. It has `count` different ones, and drifts by all of them in one
// period of the time.
float Clouds(vec2 point, float spacing, float count) {
    float place = point.x / spacing - uTime / 628.3185 * count;
    vec3 own = fract(mod(floor(place), count) * vec3(0.618, 0.382, 0.755) + 0.3);
    vec2 local = vec2((fract(place) - 0.3 - 0.4 * own.x) * spacing, point.y - 1.6 * own.y) / (0.7 + 0.6 * own.z);
    float top = (1.0 - local.x * local.x / 9.0) * (0.8 + 0.75 * Puffs(local.x * 0.62 + own.x));
    return clamp(min(top - local.y, local.y) * 7.0, 0.0, 1.0);
}

void main() {
    vec2 point = uEye.xy + vSight.xy * ((_Horizon - uEye.z) / min(vSight.z, -0.001));
    vec3 color = mix(_Haze.rgb, _Tint.rgb, smoothstep(-2.5, 8.5, point.y));
    float clouds = max(Clouds(point - vec2(1, 0.6), 21.0, 5.0), 0.7 * Clouds(point * 1.3 - vec2(19, 6.5), 31.0, 3.0));
    oColor = vec4(mix(color, _CloudColor.rgb, clouds * _CloudColor.a), 1);
}
