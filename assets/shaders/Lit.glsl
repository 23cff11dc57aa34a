// Sun, ambient light, shadow and fog.

#include "include/fog.glsl"
#include "include/light.glsl"
#include "include/shadow.glsl"

VARYING vec3 vPosition;
VARYING vec4 vColor;
VARYING vec3 vFog;
VARYING vec2 vUv;
VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
    vPosition = VertexPosition();
    vNormal = VertexNormal();
    vColor = aColor * Tint;
#ifndef HAS_Gloss
    vColor.rgb *= Diffuse(vNormal);
#endif
    vFog = FogColorAt(vPosition);
    vUv = VertexUv();
    CastShadow(vPosition);
    gl_Position = Project(vPosition);
}
#else
uniform float Gloss;
uniform float AlphaCutoff;
uniform vec3 Emission;
uniform vec3 NightEmission;

void main() {
    vec4 picture = MainColor(vUv);
    vec4 color = picture * vColor;
#ifdef HAS_AlphaCutoff
    if (color.a < AlphaCutoff) discard;
#endif
    float distance = length(vPosition);
#ifdef HAS_Gloss
    vec3 normal = normalize(vNormal);
    color.rgb = Glossy(color.rgb * Diffuse(normal), normal, vPosition / distance, Gloss);
#endif
    color.rgb *= Shadow();
#ifdef HAS_Emission
    color.rgb += Emission;
#endif
#ifdef HAS_NightEmission
    color.rgb += NightEmission * (Night * (1.0 - picture.a));
    color.a = vColor.a;
#endif
    FragColor = vec4(Fogged(color.rgb, vFog, Clarity(distance)), color.a);
}
#endif
