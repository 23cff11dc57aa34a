// The puffs of a heap of cloud: aPosition is a puff's middle, aUv the corner, aUv2 its radius and its turn.

#include "include/fog.glsl"

VARYING vec2 vUv;
VARYING vec4 vLight; // how well lit, the light's direction across the picture, and the height above the base
VARYING vec4 vShade; // colour and opacity
VARYING vec3 vLit;

#ifdef VERTEX
uniform vec3 CloudShade;

void main() {
    vec3 center = VertexPosition();
    float distance = length(center);
    // Facing the eye rather than the screen, a puff stays put when the camera rolls. A view without perspective looks
    // the same way everywhere, and a puff that faced its eye from kilometres aside would show only its edge.
    bool orthographic = ViewProjection[3][3] > 0.5;
    vec3 sight = orthographic ? normalize(cross(EyeUp, EyeRight)) : center / distance;
    vec3 level = normalize(vec3(sight.z, 0.0, -sight.x + 1e-5));
    vec3 right = level * cos(aUv2.y) + cross(sight, level) * sin(aUv2.y);
    vec3 up = cross(sight, right);
    float opacity = smoothstep(1.0, 2.6, distance / aUv2.x);
    vec3 offset = (right * aUv.x + up * aUv.y) * aUv2.x * step(0.01, opacity);

    vec3 local = aPosition + offset;
    vec3 light = normalize(SunDirection + vec3(0.0, 0.6, 0.0));
    float lit = 0.2 + local.y / 800.0 + dot(local, SunDirection) / 2600.0 - 0.2 * dot(sight, light);
    vLight = vec4(lit, 0.6 * dot(right, light), 0.6 * dot(up, light), 0.35 + local.y / 130.0);
    vUv = aUv * 0.5 + 0.5;

    float clarity = Clarity(distance * 0.75);
    vec3 fog = FogColorAt(center + offset);
    vShade = vec4(mix(fog, CloudShade, sqrt(clarity)), opacity * saturate(clarity * 5.0 - 0.3));
    vLit = mix(fog, Tint.rgb, sqrt(clarity));
    gl_Position = Project(center + offset);
}
#else
void main() {
    vec4 puff = texture(MainTexture, vUv);
    float lit = saturate(vLight.x + dot(puff.xy - 0.5, vLight.yz));
    FragColor = vec4(mix(vShade.rgb, vLit, lit), puff.a * vShade.a * saturate(vLight.w));
}
#endif
