// Each star is a triangle a few pixels wide: aPosition is its direction, aUv the corner.

VARYING vec4 vColor;
VARYING vec3 vDirection;
VARYING vec2 vCorner;

#ifdef VERTEX
void main() {
    vDirection = mat3(Model) * aPosition;
    vColor = aColor * Tint;
    vColor.a *= saturate(vDirection.y * 5.0);
    vCorner = aUv;
    gl_Position = ProjectDirection(vDirection + (EyeRight * aUv.x + EyeUp * aUv.y) * PixelAngle * (1.3 + aColor.a));
}
#else
#include "include/clouds.glsl"

void main() {
    float point = saturate(1.0 - dot(vCorner, vCorner));
    FragColor = vec4(vColor.rgb, vColor.a * point * point * SkyOpening(vDirection));
}
#endif
