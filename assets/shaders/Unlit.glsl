// No light and no fog.

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = aColor * Tint;
    vUv = VertexUv();
    gl_Position = Project(VertexPosition());
    gl_PointSize = 2.0;
}
#else
void main() { FragColor = MainColor(vUv) * vColor; }
#endif
