// Smoke, spray and fire. What is blended takes the light of the day, brighter on the sun's side; what is added shines.

#include "include/fog.glsl"
#include "include/light.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vec3 position = VertexPosition();
    vColor = aColor * Tint;
#ifndef HAS_Additive
    vColor.rgb *= Daylight(0.58 + 0.42 * dot(aNormal, SunDirection), 1.0);
#endif
    vColor.rgb = Fogged(vColor.rgb, FogColorAt(position), Clarity(length(position)));
    vUv = VertexUv();
    gl_Position = Project(position);
}
#else
void main() {
#ifdef HAS_Streak
    // A soft ellipse drawn out along its quad, worked out here for less than a texture read costs.
    FragColor = vec4(vec3(0.96), 1.0 - smoothstep(0.0, 0.48, distance(vUv, vec2(0.5)))) * vColor;
#else
    FragColor = MainColor(vUv) * vColor;
#endif
}
#endif
