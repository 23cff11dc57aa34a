// Colours the raw height images of the world map's detail layer as the baked world picture is coloured: red is the
// height, green inland water, blue city. The constants follow MapPalette in the game's code.

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = VertexUv();
    gl_Position = Project(VertexPosition());
}
#else
uniform vec2 Texel; // one pixel of the texture, in texture coordinates

const vec3 Sea = vec3(0.0392, 0.0941, 0.1608);
const vec3 Lake = vec3(0.0706, 0.1608, 0.2902);
const vec3 Low = vec3(0.1647, 0.2706, 0.3804);
const vec3 Middle = vec3(0.3216, 0.4392, 0.5608);
const vec3 High = vec3(0.6118, 0.7020, 0.8);
const vec3 City = vec3(1.0, 0.7020, 0.1882);
const float LandRed = 30.0, RampReds = 110.0, ReliefPerRed = 0.09, CityShare = 0.55;
const float DetailRelief = 0.4;

void main() {
    vec4 here = texture(MainTexture, vUv) * 255.0;
    float east = texture(MainTexture, vUv + vec2(Texel.x, 0.0)).r * 255.0;
    float west = texture(MainTexture, vUv - vec2(Texel.x, 0.0)).r * 255.0;
    float north = texture(MainTexture, vUv + vec2(0.0, Texel.y)).r * 255.0;
    float south = texture(MainTexture, vUv - vec2(0.0, Texel.y)).r * 255.0;

    float t = sqrt(clamp((here.r - LandRed) / RampReds, 0.0, 1.0));
    vec3 land = t < 0.5 ? mix(Low, Middle, t * 2.0) : mix(Middle, High, t * 2.0 - 1.0);
    // Across one pixel of the detail, a quarter of one of the world picture.
    float light = clamp(1.0 + ReliefPerRed * ((east - west) - (north - south)) * 0.5 * DetailRelief, 0.55, 1.45);
    land = min(land * light, vec3(1.0));
    land = mix(land, City, step(127.5, here.b) * CityShare);
    vec3 color = mix(land, Lake, step(127.5, here.g));
    color = mix(Sea, color, step(LandRed - 0.5, here.r));
    FragColor = vec4(color, 1.0);
}
#endif
