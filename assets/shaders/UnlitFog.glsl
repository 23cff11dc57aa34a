// No light, but fading with distance.

#include "include/fog.glsl"

VARYING vec4 vColor;
VARYING vec4 vFog;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vec3 position = VertexPosition();
    vColor = aColor * Tint;
    vFog = vec4(FogColorAt(position), Clarity(length(position)));
    vUv = VertexUv();
    gl_Position = Project(position);
    gl_PointSize = 2.0;
}
#else
void main() {
    vec4 color = MainColor(vUv) * vColor;
    FragColor = vec4(Fogged(color.rgb, vFog.rgb, vFog.a), color.a);
}
#endif
