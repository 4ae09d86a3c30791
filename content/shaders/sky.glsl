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

// A row of separate clouds with flat undersides.
float Clouds(vec2 point, float spacing) {
    float across = fract(point.x / spacing) * spacing - spacing * 0.5;
    float top = (1.0 - across * across / 9.0) * (0.8 + 0.75 * Puffs(across * 0.62 + 0.4));
    return clamp(min(top - point.y, point.y) * 7.0, 0.0, 1.0);
}

void main() {
    vec2 point = uEye.xy + vSight.xy * ((_Horizon - uEye.z) / min(vSight.z, -0.001));
    vec3 color = mix(_Haze.rgb, _Tint.rgb, smoothstep(-2.5, 8.5, point.y));
    float drift = uTime / 628.3185; // Whole turns of each row fit into one period of the time.
    float clouds = max(Clouds(point - vec2(drift * 115.0 + 1.0, 1.2), 23.0),
                       0.7 * Clouds(point * 1.35 - vec2(drift * 93.0 + 19.0, 6.5), 31.0));
    oColor = vec4(mix(color, _CloudColor.rgb, clouds * _CloudColor.a), 1);
}
