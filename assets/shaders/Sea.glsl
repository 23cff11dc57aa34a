// The sea: a flat disc around the eye, given its waves by three scales of one picture of slopes.

#include "include/fog.glsl"
#include "include/light.glsl"
#include "include/shadow.glsl"

VARYING vec3 vPosition;
VARYING vec3 vFog;
VARYING vec3 vSky;
// The same over the whole sea: the daylight, and the water's own colour in it.
flat VARYING vec3 vLight, vLitWater;
// Where the eye's place falls in each pattern, bent by the broad patches, and in the map of the shallows.
VARYING vec2 vWaves;
VARYING vec4 vSwellAndRipples;
VARYING vec2 vShallows;
// The broad patches of rougher and calmer water, read at the corners: they change over hundreds of metres, and a
// texture read for each pixel would cost as much as one of the waves. Each of its parts is given as the pixel adds it:
// to how far a face leans, to its light, to the steepness of the waves, and to the surf.
VARYING vec4 vPatches;
// What changes only with the distance: how clearly the sea shows through the fog, how far off its waves are, and how
// narrowly a face must lean to glint, which widens as single waves blur together far off.
VARYING vec3 vReach;

// Each is the cosine and the sine of a pattern's turn, over its length, and then its offset.
uniform vec4 Waves, Ripples, Swell, Patches;
uniform vec4 WaterMapPlace;

vec2 Place(vec4 pattern, vec3 position) { return mat2(pattern.xy, -pattern.y, pattern.x) * position.xz + pattern.zw; }

#ifdef VERTEX
// The sea may be drawn in parts by two of its programs, which must meet without a seam.
invariant gl_Position;

uniform sampler2D Noise;
// The distance between the disc's rings over their radius.
uniform float PatchSpacing;

void main() {
    vPosition = VertexPosition();
    vec3 sight = normalize(vPosition);
    vFog = SkyColor(sight);
    // The faces that show are those that lean towards the eye, so they mirror a higher sky than flat water would.
    vSky = SkyColor(normalize(vec3(sight.x, 0.07 + 0.35 * abs(sight.y), sight.z)));
    vLight = Daylight(max(SunDirection.y, 0.0), 1.0);
    vLitWater = vLight * mix(Tint.ggg * vec3(0.6, 0.92, 1.02), Tint.rgb, Glare);
    vWaves = Place(Waves, vPosition);
    vSwellAndRipples = vec4(Place(Swell, vPosition), Place(Ripples, vPosition));
    vShallows = vPosition.xz * WaterMapPlace.xy + WaterMapPlace.zw;
    float distance = length(vPosition);
    vReach = vec3(Clarity(distance), distance / (distance + 1500.0), mix(420.0, 50.0, distance / (distance + 500.0)));
    // As blurred as a pixel would read them, and no less than the space between corners, so that the patches do not
    // crawl as the disc moves with the eye.
    float pixel = 0.5 * distance * PixelAngle / max(abs(sight.y), 0.02);
    float across = max(pixel, PatchSpacing * length(vPosition.xz)) * length(Patches.xy);
    float level = log2(across * float(textureSize(Noise, 0).x));
    vec4 patches = textureLod(Noise, Place(Patches, vPosition), max(level, 0.0)) - 0.5;
    // Broad patches of rougher and calmer water also bend the waves, which hides their repeat.
    vWaves += patches.yz * 1.5;
    vSwellAndRipples.xy += patches.xy * 0.5;
    vPatches = vec4(0.08, 1.0, 1.0, -0.47) + patches * vec4(0.07, 0.25, 1.0, 0.25);
    CastShadow(vPosition);
    gl_Position = Project(vPosition);
}
#else
uniform float SwellStrength, RippleStrength;
uniform sampler2D WaterMap, Reflection;

void main() {
    vec3 sight = normalize(vPosition);

    vec4 patches = vPatches;
    vec3 waves = texture(MainTexture, vWaves, -1.3).rgb - 0.5;
    vec3 swell = vec3(0.0), ripples = vec3(0.0);
#ifdef HAS_SwellStrength
    swell = texture(MainTexture, vSwellAndRipples.xy, -1.5).rgb * SwellStrength - 0.5 * SwellStrength;
#endif
#ifdef HAS_RippleStrength
    ripples = texture(MainTexture, vSwellAndRipples.zw + waves.xy * 0.03, -1.0).rgb * RippleStrength -
              0.5 * RippleStrength;
#endif
    float far = vReach.y;
    vec2 slope = (swell.xy * (0.07 + 0.2 * far) + waves.xy * (0.42 - 0.16 * far) + ripples.xy * 0.42) * patches.z;

    float leaning = dot(slope, sight.xz);
    float grazing = 1.0 - saturate(leaning - 0.75 * sight.y + patches.x);
    float fresnel = grazing * grazing;
    fresnel = 0.03 + 0.9 * fresnel * fresnel;

    vec3 water = vLitWater;
    // White horses on the highest crests give the eye something to judge height and speed by.
    float surf = saturate((waves.z + 0.55 * ripples.z + 0.5 * swell.z + patches.w) * 7.0) * 0.75;
#ifdef HAS_WaterMap
    // The map gives the depth over 28 m: the floor shows pale at the shore, blue-green from 8 m down, and fades out.
    float depth = textureLod(WaterMap, vShallows, 0.0).r;
    float shallows = (1.0 - depth) * (1.0 - depth);
    vec3 seabed = mix(vec3(0.424, 0.8, 0.745), vec3(0.086, 0.565, 0.643), saturate(depth * 3.5));
    water = mix(water, vLight * seabed, shallows);
    float breakers = abs(fract(shallows * 9.0 - Time * 0.125 + swell.z) - 0.5);
    surf = max(surf, 0.8 * saturate(shallows * 9.0 - 7.9 - 1.2 * breakers + waves.z + ripples.z));
    fresnel *= 1.0 - 0.4 * shallows;
#endif
    float lit = patches.y + 0.15 * waves.z - dot(slope, SunDirection.xz * 0.6 + vec2(0.3, 0.6));

    vec3 mirrored = vSky;
    float open = 1.0;
#ifdef HAS_Reflection
    vec2 onScreen = (gl_FragCoord.xy - Viewport.xy) / Viewport.zw;
    vec4 reflection = textureLod(Reflection, onScreen + slope * vec2(0.025, 0.09) * (1.0 - far), 0.0) * 0.8;
    open = 1.0 - reflection.a;
    mirrored = mirrored * open + reflection.rgb;
#endif

    // A face glints when its slope is the one that sends the sun to the eye. Far off, where single waves blur
    // together, the same light spreads into a path.
    vec3 halfway = SunDirection - sight;
    vec2 miss = slope + halfway.xz / (halfway.y + 0.22 * grazing);
    float narrow = vReach.z;
    float missed = dot(miss, miss);
    // From 1.5 bright where it is narrowest, 420, to 0.5 where it is widest, 50.
    float sharp = narrow * (1.0 / 370.0) + (0.5 - 50.0 / 370.0);
    float glint = exp2(-missed * narrow) * sharp + 0.16 * exp2(-missed * 14.0);
    glint *= (0.3 + 1.3 * fresnel) * Glare * open;

    // The lit water, the mirrored sky, the glint and the surf, shadowed and seen through the fog, in one weighted sum:
    // each colour is scaled once.
    float clear = vReach.x * Shadow();
    float sea = clear * (1.0 - surf);
    vec3 color = vFog * (1.0 - vReach.x) + water * (sea * (1.0 - fresnel) * lit) + mirrored * (sea * fresnel) +
                 SunColor * (sea * glint) + vLight * (clear * surf);
    FragColor = vec4(color, 1.0);
}
#endif
