// Aprons and taxiways. The vertex colour names the surface rather than tinting it: red is 1 on aprons and 0 on
// taxiways, and green is the shade's index over 20. At night the aprons are floodlit: ApronGlow is the light that
// their masts add, which no shadow takes away.

#include "include/fog.glsl"
#include "include/light.glsl"
#include "include/shadow.glsl"

VARYING vec3 vPosition;
VARYING vec4 vColor;
VARYING vec3 vFog;
VARYING vec2 vUv;
VARYING vec3 vNormal;
VARYING vec3 vGlow;

#ifdef VERTEX
uniform vec4 ApronColor;
uniform vec4 TaxiColor;
uniform vec4 ApronGlow;

void main() {
    vPosition = VertexPosition();
    vNormal = VertexNormal();
    vec4 paving = mix(TaxiColor, ApronColor, aColor.r);
    // Index 6, the usual one, keeps the paving's own shade.
    vColor = vec4(paving.rgb * (0.82 + aColor.g), 1.0) * Tint;
    vColor.rgb *= Diffuse(vNormal);
    vGlow = ApronGlow.rgb * (aColor.r * Night);
    vFog = FogColorAt(vPosition);
    vUv = VertexUv();
    CastShadow(vPosition);
    gl_Position = Project(vPosition);
}
#else
void main() {
    vec4 picture = MainColor(vUv);
    vec4 color = picture * vColor;
    color.rgb = color.rgb * Shadow() + picture.rgb * vGlow;
    FragColor = vec4(Fogged(color.rgb, vFog, Clarity(length(vPosition))), color.a);
}
#endif
