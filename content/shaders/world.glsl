// What the engine gives every shader of the 3D world.
uniform mat4 uModel; // For the sky: from the screen to the world.
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uTime; // Seconds. It starts over at 200 pi.

uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;

uniform sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
uniform vec2 uShadowTexel; // On the map, and in the world.
