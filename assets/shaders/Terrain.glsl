// Ground under up to eight layers. Three scales of noise keep it alive at every distance: the broadest bends and tints
// the layers so that they never visibly repeat, the next frays their borders, and the finest is the grain underfoot.
//
// What stays put, the painted surface without the grain, can be worked out once into a pair of pictures of a patch
// (`Baking`), which later frames read in place of the layers (`Baked`). Light, gloss, grain, fog and shadow stay here.
// Each vertex brings its place on them, as the patch's chart lays it: gentle ground seen from above, and steep ground,
// which would smear so, laid flat.

#include "include/fog.glsl"
#include "include/light.glsl"
#include "include/shadow.glsl"

VARYING vec3 vPosition;
VARYING vec3 vLocal;
VARYING vec3 vFog;
VARYING vec2 vSpot;

#ifdef VERTEX
void main() {
    vLocal = aPosition;
    vPosition = VertexPosition();
    vFog = FogColorAt(vPosition);
    CastShadow(vPosition);
    vSpot = aUv;
#ifdef HAS_Baking
    // The pictures' square is the chart's.
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.5, 1.0);
#else
    gl_Position = Project(vPosition);
#endif
}
#else
uniform sampler2D Normals, Weights, MoreWeights, Noise;
uniform sampler2D Layer0, Layer1, Layer2, Layer3, Layer4, Layer5, Layer6, Layer7;
uniform mat4 Mapping0, Mapping1, Mapping2, Mapping3, Mapping4, Mapping5, Mapping6, Mapping7;
uniform float Gloss0, Gloss1, Gloss2, Gloss3, Gloss4, Gloss5, Gloss6, Gloss7;
uniform vec3 NoiseRepeats;
uniform vec2 InverseSize;
uniform float Samples, SplatCell, Grain, SnowLine;
uniform sampler2D Baked, BakedNormals;

#ifdef HAS_Baking
layout(location = 1) out vec4 FragNormal;
#endif

// The painted colour is stored scaled down, as shading may brighten it past 1.
const float StoredColor = 0.75;

vec4 place, weights, moreWeights;
vec4 ground = vec4(0.0); // colour and gloss
float total = 1e-5;

void AddLayer(sampler2D picture, mat4 mapping, float gloss) {
    float weight = dot(weights, mapping[2]);
#ifdef HAS_MoreWeights
    weight += dot(moreWeights, mapping[3]);
#endif
    weight = max(weight - 0.1, 0.0);
    weight = weight * weight + 1e-4;
    ground += weight * vec4(texture(picture, vec2(dot(place, mapping[0]), dot(place, mapping[1]))).rgb, gloss);
    total += weight;
}

// How far bumps tilt the normal: land more than water, and steep land most.
vec3 Bumped(vec3 normal, vec2 bumps, float land) {
    return normalize(normal + vec3(bumps.x, 0.0, bumps.y) * (0.15 + land * (2.5 - 1.9 * normal.y)));
}

// The colour before light, the gloss and the normal, all but the grain.
void Paint(vec2 uv, vec2 lean, out vec4 painted, out vec3 normal) {
    vec4 broad = textureLod(Noise, uv * NoiseRepeats.x, 0.0) - 0.5;
    vec4 middle = texture(Noise, (uv + lean * vec2(0.4, -0.3)) * NoiseRepeats.y, -0.5) - 0.5;

    place = vec4(vLocal + broad.xzy * vec3(110.0, 14.0, 110.0), 1.0);
    vec2 frayed = uv + (1.0 - 2.0 * uv + broad.wz * 0.9 + middle.xy * 0.7) * SplatCell;
    weights = textureLod(Weights, frayed, 0.0);
#ifdef HAS_MoreWeights
    moreWeights = textureLod(MoreWeights, frayed, 0.0);
#endif
    AddLayer(Layer0, Mapping0, Gloss0);
#ifdef HAS_Layer1
    AddLayer(Layer1, Mapping1, Gloss1);
#endif
#ifdef HAS_Layer2
    AddLayer(Layer2, Mapping2, Gloss2);
#endif
#ifdef HAS_Layer3
    AddLayer(Layer3, Mapping3, Gloss3);
#endif
#ifdef HAS_Layer4
    AddLayer(Layer4, Mapping4, Gloss4);
    AddLayer(Layer5, Mapping5, Gloss5);
#endif
#ifdef HAS_Layer6
    AddLayer(Layer6, Mapping6, Gloss6);
    AddLayer(Layer7, Mapping7, Gloss7);
#endif
    ground /= total;

    float shade = 0.2 * broad.x + 0.2 * middle.z + 0.16 * middle.w;
    float land = 1.0 - ground.a;
    normal = textureLod(Normals, uv + (0.5 - uv) / Samples, 0.0).xyz * 2.0 - 1.0;
    normal = Bumped(normal, 0.3 * middle.xy + 0.2 * broad.zw, land);

#ifdef HAS_SnowLine
    // It creeps down the pale streaks of the rock, and slides off what is steep: faces of more than some 25°, as the
    // flanks of summits and crests are, stand bare.
    float cover = (vLocal.y - SnowLine) / 500.0 + broad.x + middle.z + 2.2 * (ground.g - 0.5);
    cover = min(cover, 1.5) - 16.0 * (1.0 - normal.y) + 0.3;
    ground.rgb = mix(ground.rgb, vec3(0.9, 0.92, 0.96), land * smoothstep(0.0, 0.3, cover));
#endif
    painted = vec4(ground.rgb * (1.0 + land * (shade + broad.y * vec3(0.14, 0.03, -0.08))), ground.a);
}

void main() {
    vec2 uv = vLocal.xz * InverseSize;
    // Leaning the finer noise with height, each scale its own way, keeps it from smearing down cliffs.
    vec2 lean = vLocal.y * InverseSize;
    vec4 painted;
    vec3 normal;
#ifdef HAS_Baked
    painted = texture(Baked, vSpot);
    painted.rgb /= StoredColor;
    normal = normalize(texture(BakedNormals, vSpot).xyz * 2.0 - 1.0);
#else
    Paint(uv, lean, painted, normal);
#endif
#ifdef HAS_Baking
    FragColor = vec4(painted.rgb * StoredColor, painted.a);
    FragNormal = vec4(normal * 0.5 + 0.5, 1.0);
#else
    float distance = length(vPosition);
    float land = 1.0 - painted.a;
#ifdef HAS_Grain
    vec4 fine = (texture(Noise, (uv + lean * vec2(0.45, 0.6)) * NoiseRepeats.z, -0.7) - 0.5) * saturate(1.0 - distance / Grain);
    painted.rgb *= 1.0 + land * (0.2 * fine.x + 0.3 * fine.w);
    normal = Bumped(normal, 0.3 * fine.zy, land);
#endif
    vec3 color = painted.rgb * Diffuse(normal);
#ifdef HAS_Water
    color = Glossy(color, normal, vPosition / distance, painted.a * 0.7);
#endif
    FragColor = vec4(Fogged(color * Shadow(), vFog, Clarity(distance)), 1.0);
#endif
}
#endif
