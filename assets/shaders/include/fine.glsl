// Two ways for Lit to keep fine paint in sight far off, where it would fall between the pixels.

#ifdef VERTEX
// Stripes: paint drawn at least a pixel wide and long, and as faint as its share of that pixel, times the eye's
// advantage over a pixel (a pilot tells a runway's paint at ranges where it covers a fifth of a pixel of this view).
// aUv2 is the vector from the stroke's middle line out to this corner, in metres. aNormal.xz is the vector from the
// middle of the stroke to its last point (none for a closed or filled shape), and aNormal.y is -1 at its first point,
// 1 at its last and 0 between: the ends move out along the stroke where it would be shorter than a pixel. Paint is
// flat, so it is lit from above.
// Paint that must be found from afar may keep a share of its brightness however small it grows: StripeHold.
const float EyeAcuity = 0.0003;  // radians: about a minute of arc
const float LeastHalfSize = 0.6; // pixels

#ifdef HAS_StripeHold
uniform float StripeHold;
#else
const float StripeHold = 0.0;
#endif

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
    return min(1.0, max(max(PixelAngle / EyeAcuity, 1.0) / (wider * longer), StripeHold));
}
#else
// Footprint: seen from a final, a pixel spans many metres along a runway and few across it; a mipmapped sample
// blurs across by as much as along, and the edge lines, the centre line and the marks would fade into grey long
// before the pilot stops telling them apart. Here a pixel is filtered over no more than a couple of widths of its
// footprint at a time, so that it stays as sharp across as the width allows. Near by, where a pixel spans less than a
// couple of texels across, the plain sample reads well enough.
// From a long final, where a pixel's footprint runs along the runway (the atlas's v), it spans more than the bands of
// paint across the runway and more across than the lines along it: it takes a grid of such samples over its whole
// footprint and leans to the brightest, so that the threshold's bars, the edges and the centre line hold their
// brightness as they shrink, where an average would fade them into the asphalt.
const float MostStretch = 2.0;        // of a filtered sample, its length over its width
const float FewestTexelsAcross = 2.0; // for the sharper sample to be worth its cost
const int MostSamplesAlong = 8, MostSamplesAcross = 4;
const float TexelsASample = 8.0; // across: the atlas's lines are some 6 texels wide
const float PaintHold = 0.8;     // of the way from the samples' mean to the brightest

vec4 Footprint(vec2 uv) {
    vec2 dx = dFdx(uv), dy = dFdy(uv);
    bool xLonger = dot(dx, dx) > dot(dy, dy);
    vec2 major = xLonger ? dx : dy, minor = xLonger ? dy : dx;
    float width = max(length(minor), 1e-9), reach = length(major), texels = float(textureSize(MainTexture, 0).x);
    if (reach < MostStretch * width || width * texels < FewestTexelsAcross) return texture(MainTexture, uv);
    vec2 along = major * (MostStretch * width / reach);
    if (abs(major.y) < 2.0 * abs(major.x)) return textureGrad(MainTexture, uv, along, minor);
    int across = clamp(int(width * texels / TexelsASample), 1, MostSamplesAcross);
    vec2 side = minor / float(across), length_ = along / float(across);
    int samples = min(int(ceil(reach / length(length_))), MostSamplesAlong);
    vec4 sum = vec4(0.0), brightest = vec4(0.0);
    float brightness = -1.0;
    for (int i = 0; i < samples; ++i) {
        for (int j = 0; j < across; ++j) {
            vec2 at = uv + major * ((float(i) + 0.5) / float(samples) - 0.5) +
                      minor * ((float(j) + 0.5) / float(across) - 0.5);
            vec4 picture = textureGrad(MainTexture, at, length_, side);
            sum += picture;
            float lit = dot(picture.rgb, vec3(0.3, 0.59, 0.11));
            if (lit > brightness) {
                brightness = lit;
                brightest = picture;
            }
        }
    }
    return mix(sum / float(samples * across), brightest, PaintHold);
}
#endif
