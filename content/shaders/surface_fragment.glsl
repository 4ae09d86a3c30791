// The pixel half of a sunlit surface.
in vec3 vShaded;
in vec3 vSunlight;
in vec3 vShadow;

out vec4 oColor;

vec3 SurfaceColor() {
    vec3 spread = vec3(uShadowTexel.x * 0.6, uShadowTexel.x * 0.45, 0);
    float sun = texture(uShadowMap, vShadow + spread) + texture(uShadowMap, vShadow - spread);
    return vShaded + vSunlight * (sun * 0.5);
}
