// The one light and the sky's. Colours stay as they appear on screen, so lights add up as squares.

// The light on a matt surface that `sun` of the direct light reaches.
vec3 Daylight(float sun, float normalY) {
    vec3 sky = Ambient * (0.95 + 0.2 * normalY);
    return sqrt(sky * sky + SunColor * SunColor * sun);
}

vec3 Diffuse(vec3 normal) { return Daylight(max(dot(normal, SunDirection), 0.0), normal.y); }

// A cheap likeness of the surroundings: the sky above, something darker below.
vec3 Surroundings(vec3 direction) {
    vec3 sky = mix(FogColor.rgb, Zenith.rgb, saturate(direction.y * 1.6));
    return sky * (0.4 + 0.6 * saturate(direction.y * 6.0 + 1.0));
}

// What a glossy surface shows besides its own colour: the mirrored surroundings, which take `Weight` of it, and the
// sun's highlight over both. `sight` is a unit vector from the eye.
struct Shine {
    vec3 Mirrored;
    float Weight;
    vec3 Highlight;
};

Shine ShineOf(vec3 normal, vec3 sight, float gloss) {
    float grazing = 1.0 - abs(dot(normal, sight));
    grazing *= grazing;
    vec3 mirrored = reflect(sight, normal);
    float sharpness = 6.0 + 220.0 * gloss * gloss * gloss;
    float highlight = exp2(sharpness * (dot(mirrored, SunDirection) - 1.0));
    return Shine(Surroundings(mirrored), gloss * (0.25 * gloss + 0.6 * grazing * grazing),
                 SunColor * (highlight * Glare * gloss * 0.7));
}

// Adds the mirrored sky and the sun's highlight.
vec3 Glossy(vec3 color, vec3 normal, vec3 sight, float gloss) {
    Shine shine = ShineOf(normal, sight, gloss);
    return mix(color, shine.Mirrored, shine.Weight) + shine.Highlight;
}
