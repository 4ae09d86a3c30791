// The vertex half of a sunlit surface. The light is worked out here; a pixel only has to look up its shadow.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor; // Alpha is the glow.

out vec3 vShaded;
out vec3 vSunlight;
out vec3 vShadow;

vec3 WorldPosition() {
    return (uModel * vec4(aPosition, 1)).xyz;
}

vec3 WorldNormal() {
    return normalize(mat3(uModel) * aNormal);
}

void Surface(vec3 position, vec3 normal, vec3 paint, vec3 emission) {
    float glow = aColor.a;
    vec3 ambient = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5) + 0.05 * normal.z;
    vShaded = paint * mix(ambient, vec3(1.1), glow) + emission;
    vSunlight = paint * uSunColor * (1.0 - glow) * clamp(dot(normal, uToSun) * 1.15, 0.0, 1.0);
    // Looking the shadow up a little off the surface keeps the surface from shading itself.
    vShadow = (uWorldToShadow * vec4(position + normal * uShadowTexel.y * 1.2, 1)).xyz;
    gl_Position = uViewProjection * vec4(position, 1);
}
