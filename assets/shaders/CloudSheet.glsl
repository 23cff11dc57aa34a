// A high, thin layer of cloud in streaks, seen from below. Its pattern is fixed to the disc's own place and scrolled
// by _WaveOffset as the disc travels with the eye, so that it stands over the ground.

#include "include/fog.glsl"

VARYING vec2 vPlace;
VARYING vec4 vFog;

uniform float PatternLength, Reach;

#ifdef VERTEX
void main() {
    vec3 position = VertexPosition();
    vPlace = aPosition.xz / PatternLength;
    float rim = 1.0 - smoothstep(0.55, 1.0, length(aPosition.xz) / Reach);
    vFog = vec4(FogColorAt(position), Clarity(length(position) * 0.5) * rim);
    gl_Position = Project(position);
}
#else
uniform sampler2D CloudPicture;
uniform vec4 _WaveOffset;

void main() {
    // Long streaks, drawn out across the wind, and broad patches where they gather.
    vec2 streak = mat2(0.8, 0.6, -0.6, 0.8) * (vPlace + _WaveOffset.xy) * vec2(0.22, 1.1);
    vec2 spread = (vPlace + _WaveOffset.zw) * 0.18;
    float wisps = smoothstep(0.45, 0.9, texture(CloudPicture, streak, 1.5).r);
    float gathered = smoothstep(0.35, 0.7, texture(CloudPicture, spread + 0.31).r);
    vec3 lit = min(Ambient + 0.75 * SunColor, vec3(1.1));
    FragColor = vec4(mix(vFog.rgb, lit, vFog.a), Tint.a * wisps * gathered * vFog.a);
}
#endif
