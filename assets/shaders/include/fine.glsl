// Two ways for Lit to keep fine paint in sight far off, where it would fall between the pixels.

#ifdef VERTEX
// Stripes: paint drawn at least a pixel wide and long, and as faint as its share of that pixel, times the eye's
// advantage over a pixel (a pilot tells a runway's paint at ranges where it covers a fifth of a pixel of this view).
// aUv2 is the vector from the stroke's middle line out to this corner, in metres. aNormal.xz is the vector from the
// middle of the stroke to its last point (none for a closed or filled shape), and aNormal.y is -1 at its first point,
// 1 at its last and 0 between: the ends move out along the stroke where it would be shorter than a pixel. Paint is
// flat, so it is lit from above.
const float EyeAcuity = 0.0003;  // radians: about a minute of arc
const float LeastHalfSize = 0.6; // pixels

// How far a vector at `position` reaches across the view, in radians.
float Across(vec3 offset, vec3 position) {
    vec3 ray = normalize(position);
    return length(offset - dot(offset, ray) * ray) / length(position);
}

// How many times a half-size must grow to show as at least a pixel.
float Spread(vec3 extent, vec3 position) {
    float reach = Across(extent, position);
    return reach > 0.0 ? max(1.0, LeastHalfSize * PixelAngle / reach) : 1.0;
}

// Moves the corner out where the stroke is too small to see, and returns how much fainter the stroke gets for it.
float SpreadStripe(inout vec3 position) {
    mat3 basis = mat3(Model);
    vec3 side = basis * vec3(aUv2.x, 0.0, aUv2.y);
    vec3 halfLength = basis * vec3(aNormal.x, 0.0, aNormal.z);
    vec3 centre = position - side;
    float wider = Spread(side, centre);
    float longer = Spread(halfLength, centre);
    position += side * (wider - 1.0) + aNormal.y * halfLength * (longer - 1.0);
    return min(1.0, max(PixelAngle / EyeAcuity, 1.0) / (wider * longer));
}
#else
// Footprint: seen from a final, a pixel spans many metres along a runway and few across it; one mipmapped sample
// would blur across by as much as along, and the edge lines, the centre line and the marks would fade into grey long
// before the pilot stops telling them apart. Here the pixel's footprint is sampled at several points along its
// length, each as sharp as the width across allows.
const float Taps = 6.0;
const float MostStretch = 2.0; // of the footprint that one tap filters, its length over its width

vec4 Footprint(vec2 uv) {
    vec2 dx = dFdx(uv), dy = dFdy(uv);
    bool xLonger = dot(dx, dx) > dot(dy, dy);
    vec2 major = xLonger ? dx : dy, minor = xLonger ? dy : dx;
    float width = max(length(minor), 1e-9);
    if (length(major) < 2.0 * width) return texture(MainTexture, uv);
    // Each tap filters its share of the length, though no more than a couple of widths of it: the filter blurs
    // as far across as along.
    vec2 span = major / Taps;
    vec2 reach = span * min(1.0, MostStretch * width / length(span));
    vec4 sum = vec4(0.0);
    for (float i = 0.0; i < Taps; i += 1.0)
        sum += textureGrad(MainTexture, uv + span * (i - (Taps - 1.0) / 2.0), reach, minor);
    return sum / Taps;
}
#endif
