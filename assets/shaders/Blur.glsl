// One direction of a Gaussian blur: nine texels in five filtered reads, `Stride` apart in texture coordinates.

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = VertexUv();
    gl_Position = Project(VertexPosition());
}
#else
uniform vec2 Stride;
vec3 Pair(float texels) { return MainColor(vUv + Stride * texels).rgb + MainColor(vUv - Stride * texels).rgb; }
void main() { FragColor = vec4(MainColor(vUv).rgb * 0.227 + Pair(1.385) * 0.316 + Pair(3.231) * 0.0705, 1.0); }
#endif
