// A ribbon of vapour, soft towards both edges.

#include "include/fog.glsl"
#include "include/light.glsl"

VARYING vec4 vColor;
VARYING float vAcross;

#ifdef VERTEX
void main() {
    vec3 position = VertexPosition();
    vColor = aColor * Tint;
    vColor.rgb = Fogged(vColor.rgb * Daylight(0.75, 1.0), FogColorAt(position), Clarity(length(position)));
    vAcross = aUv.y * 2.0 - 1.0;
    gl_Position = Project(position);
}
#else
void main() {
    float body = 1.0 - vAcross * vAcross;
    FragColor = vec4(vColor.rgb, vColor.a * body * body);
}
#endif
