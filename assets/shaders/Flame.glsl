// A shell of burning gas: it thins out towards its outline, so that it has no edge, and flickers.

#include "include/fog.glsl"

VARYING vec4 vColor;
VARYING vec3 vNormal;
VARYING vec3 vPosition;

#ifdef VERTEX
void main() {
    vPosition = VertexPosition();
    vNormal = VertexNormal();
    vColor = aColor * Tint;
    vColor.a *= Clarity(length(vPosition)) * (0.88 + 0.12 * sin(Time * 70.0 - aPosition.y * 9.0));
    gl_Position = Project(vPosition);
}
#else
void main() {
    float facing = abs(dot(normalize(vNormal), normalize(vPosition)));
    FragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.0, 0.8, facing));
}
#endif
