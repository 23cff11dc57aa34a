// The sun's disc in its glare.

VARYING vec3 vDirection;
VARYING vec2 vCorner;

const float Reach = 0.2; // of the glare, in radians

#ifdef VERTEX
void main() {
    vCorner = aPosition.xy;
    vDirection = mat3(Model) * vec3(vCorner * Reach, 1.0);
    gl_Position = ProjectDirection(vDirection);
}
#else
#include "include/clouds.glsl"

void main() {
    float away = length(vCorner);
    float open = SkyOpening(normalize(vDirection));
    float disc = smoothstep(0.085, 0.068, away) * open;
    float glare = (0.8 * exp2(-14.0 * away) + 0.3 * exp2(-3.0 * away)) * saturate(1.0 - away);
    glare *= (0.3 * Glare + 0.7 * open) * saturate(vDirection.y * 30.0);
    FragColor = vec4(Tint.rgb * (glare + disc) + disc * 0.45, Tint.a);
}
#endif
