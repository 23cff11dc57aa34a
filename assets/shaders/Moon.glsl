// The moon in its phase, with a faint aureole.

VARYING vec3 vDirection;
VARYING vec2 vFromCenter; // in radii

const float Radius = 0.017; // radians
const float Reach = 6.0;    // of the aureole, in radii

#ifdef VERTEX
void main() {
    vFromCenter = aPosition.xy * Reach;
    vDirection = mat3(Model) * vec3(vFromCenter * Radius, 1.0);
    gl_Position = ProjectDirection(vDirection);
}
#else
#include "include/clouds.glsl"

uniform vec3 Sunward; // in the axes of the quad, whose +z points away from the eye

void main() {
    float away = length(vFromCenter);
    vec3 normal = vec3(vFromCenter, -sqrt(saturate(1.0 - away * away)));
    float seas = 0.7 + 0.3 * textureLod(CloudPicture, vFromCenter * 0.09 + 0.3, 1.0).r;
    float disc = smoothstep(1.0, 0.88, away) * saturate(dot(normal, Sunward) * 5.0 + 0.1) * seas;
    float fading = saturate(1.0 - away / Reach);
    float aureole = 0.2 * fading * fading * fading * (0.5 - 0.5 * Sunward.z);
    FragColor = vec4(Tint.rgb * max(disc, aureole), Tint.a * SkyOpening(normalize(vDirection)));
}
#endif
