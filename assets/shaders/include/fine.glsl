// Two ways for Lit to keep fine paint in sight far off, where it would fall between the pixels.

#ifdef VERTEX
// Stripes: paint drawn at least a pixel wide and long, and as faint as its share of that pixel, times the eye's
// advantage over a pixel (a pilot tells a runway's paint at ranges where it covers a fifth of a pixel of this view).
// aUv2 is the vector from the stroke's middle line out to this corner, in metres. aNormal.xz is the vector from the
// middle of the stroke to its last point (none for a closed or filled shape), and aNormal.y is -1 at its first point,
// 1 at its last and 0 between: the ends move out along the stroke where it would be shorter than a pixel. Paint is
// flat, so it is lit from above.
// Paint that must be found from afar may keep a share of its brightness however small it grows: StripeHold. Then each
// stroke's colour's alpha says how much it stands out: as the share of that brightness, and of the eye's advantage,
// that it keeps once spread (near by it is opaque).
// Paint in rows of narrow bars, StripeGroups: each bar spread to a pixel would merge with its neighbours into a band
// wider and brighter than the row, so far off the row is drawn as one block as faint as the share of it that the
// bars cover, and its bars fade out as the block fades in. aUv is (0, 0) for a stroke of its own, (-1, 0) for a bar
// of a row, and for the row's block the width of one of its bars over the block's and the share that they cover.
// A bar may give way sooner than a row's would: aUv.x is then minus the width, over its own, of the bar whose growth
// fades it out, such as the edge lines, which far off would fill a runway a few pixels wide.
const float EyeAcuity = 0.0003;  // radians: about a minute of arc
#ifdef HAS_StripeHold
// Spread to exactly a pixel, a stripe covers one pixel's centre in each row or column wherever it falls; any wider, and
// it covers two where it falls between, so that a far runway's centre line would swell and shrink as it drifts.
const float LeastHalfSize = 0.5; // pixels
#else
const float LeastHalfSize = 0.6; // pixels
#endif
const float RowsMergeFrom = 1.5, RowsMergedAt = 3.0; // how many times a bar of a row grows

#ifdef HAS_StripeHold
uniform float StripeHold;
#else
const float StripeHold = 0.0;
#endif

// How far a vector at `position` reaches across the view, in radians; through an orthographic camera, in metres.
float Across(vec3 offset, vec3 position) {
    if (Orthographic()) return length(vec2(dot(offset, EyeRight), dot(offset, EyeUp)));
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
    // An orthographic view is a map, where the eye has no advantage to add.
    float acuity = Orthographic() ? 1.0 : max(PixelAngle / EyeAcuity, 1.0);
#ifdef HAS_StripeHold
    float share = min(1.0, aColor.a * max(acuity / (wider * longer), StripeHold));
#else
    float share = min(1.0, acuity / (wider * longer));
#endif
#ifdef HAS_StripeGroups
    if (aUv.x != 0.0) {
        // How far the row's bars would grow: from half as wide again, where their gaps close, the block takes over.
        float barSpread = aUv.x == -1.0 ? wider : Spread(side * abs(aUv.x), centre);
        float far = smoothstep(RowsMergeFrom, RowsMergedAt, barSpread);
        share *= aUv.x < 0.0 ? 1.0 - far : far * aUv.y;
    }
#endif
    return share;
}
#else
// Footprint: seen from a final, a pixel spans many metres along a runway and few across it; a mipmapped sample
// blurs across by as much as along, and the edge lines, the centre line and the marks would fade into grey long
// before the pilot stops telling them apart. Here a pixel's sample is filtered over no more than a couple of widths
// of its footprint, so that it stays as sharp across as the width allows; along, it may shimmer a little instead.
// Near by, where a pixel spans less than a couple of texels across, the plain sample reads well enough.
const float MostStretch = 2.0;        // of the filtered footprint, its length over its width
const float FewestTexelsAcross = 2.0; // for the sharper sample to be worth its cost

vec4 Footprint(vec2 uv) {
    vec2 dx = dFdx(uv), dy = dFdy(uv);
    bool xLonger = dot(dx, dx) > dot(dy, dy);
    vec2 major = xLonger ? dx : dy, minor = xLonger ? dy : dx;
    float width = max(length(minor), 1e-9);
    if (length(major) < MostStretch * width || width * float(textureSize(MainTexture, 0).x) < FewestTexelsAcross)
        return texture(MainTexture, uv);
    return textureGrad(MainTexture, uv, major * (MostStretch * width / length(major)), minor);
}
#endif
