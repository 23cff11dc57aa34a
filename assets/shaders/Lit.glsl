// Sun, ambient light, shadow and fog; and, switched on for paint on the ground, stripes that keep a pixel's size and
// a texture sampled along the footprint of each pixel (see fine.glsl).

#include "include/fine.glsl"
#include "include/fog.glsl"
#include "include/light.glsl"
#include "include/shadow.glsl"

VARYING vec4 vColor;
VARYING vec4 vFog; // what the fog adds, and how much of the model shows through it
VARYING vec2 vUv;
#ifdef HAS_Gloss
VARYING vec3 vPosition;
VARYING vec3 vNormal;
#endif
#ifdef HAS_Sheen
VARYING vec3 vShine; // the sheen's mirrored sky and highlight, over what it leaves of the colour in vColor
uniform float Sheen;
#endif

#ifdef VERTEX
void main() {
    vec3 position = VertexPosition();
    vec3 normal = VertexNormal();
    vColor = aColor * Tint;
#ifdef HAS_Stripes
#ifdef HAS_StripeHold
    vColor.a = Tint.a;
#endif
    vColor.a *= SpreadStripe(position);
    normal = vec3(0.0, 1.0, 0.0);
#endif
#ifdef HAS_Gloss
    vPosition = position;
    vNormal = normal;
#else
    vColor.rgb *= Diffuse(normal);
#endif
#ifdef HAS_Sheen
    // A slight gloss, worked out at the corners of a finely divided mesh: Glossy(c) = c * (1 - weight) + vShine.
    Shine shine = ShineOf(normal, normalize(position), Sheen);
    vColor.rgb *= 1.0 - shine.Weight;
    vShine = shine.Mirrored * shine.Weight + shine.Highlight;
#endif
    // The fog changes slowly over a face, so it is worked out at the corners: Fogged(c) = c * clarity + vFog.rgb.
    float clarity = Clarity(length(position));
    vFog = vec4(Fogged(vec3(0.0), FogColorAt(position), clarity), clarity);
    vUv = VertexUv();
    CastShadow(position);
    gl_Position = Project(position);
}
#else
uniform float Gloss;
uniform float AlphaCutoff;
uniform vec3 Emission;
uniform vec3 NightEmission;

void main() {
#ifdef HAS_Footprint
    vec4 picture = Footprint(vUv);
#else
    vec4 picture = MainColor(vUv);
#endif
    vec4 color = picture * vColor;
#ifdef HAS_AlphaCutoff
    if (color.a < AlphaCutoff) discard;
#endif
#ifdef HAS_Gloss
    vec3 normal = normalize(vNormal);
    color.rgb = Glossy(color.rgb * Diffuse(normal), normal, normalize(vPosition), Gloss);
#endif
#ifdef HAS_Sheen
    color.rgb += vShine;
#endif
    color.rgb *= Shadow();
#ifdef HAS_Emission
    color.rgb += Emission;
#endif
#ifdef HAS_NightEmission
#ifdef HAS_MainTexture
    color.rgb += NightEmission * (Night * (1.0 - picture.a));
    color.a = vColor.a;
#else
    // With no picture to say where, the whole surface shows it: a flood-lit part reads no texture for that.
    color.rgb += NightEmission * Night;
#endif
#endif
    FragColor = vec4(color.rgb * vFog.a + vFog.rgb, color.a);
}
#endif
