// Foam that a ship leaves standing in the water while the mesh sails on. The vertex alpha says how thick it lies.

#include "include/fog.glsl"
#include "include/light.glsl"

VARYING vec3 vPosition;
VARYING vec3 vFog;
VARYING vec3 vLight;
VARYING vec2 vWater;
VARYING float vFoam;

#ifdef VERTEX
uniform float Speed;

void main() {
    vPosition = VertexPosition();
    vFog = FogColorAt(vPosition);
    vLight = Diffuse(vec3(0.0, 1.0, 0.0));
    vWater = aPosition.xz + vec2(0.0, Speed * Time);
    vFoam = aColor.a;
    gl_Position = Project(vPosition);
}
#else
uniform sampler2D Noise;

void main() {
    float streaks = texture(Noise, vWater / vec2(90.0, 300.0)).x;
    vec4 bubbles = texture(Noise, vWater / vec2(31.0, 50.0));
    float lace = 0.9 * (streaks - 0.5) + 0.6 * (bubbles.y + bubbles.w - 1.0);
    float white = smoothstep(0.42, 0.95, vFoam + 1.3 * lace * saturate(4.0 * vFoam));
    vec3 color = mix(vec3(0.36, 0.68, 0.74), vec3(0.95), white) * vLight;
    FragColor = vec4(Fogged(color, vFog, Clarity(length(vPosition))), min(0.6 * vFoam + 0.6 * white, 0.95));
}
#endif
