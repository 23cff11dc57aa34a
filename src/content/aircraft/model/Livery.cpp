// The paint: two tones, camouflage, then the shape file's markings in their order.

#include "content/aircraft/model/Airframe.h"
#include "content/aircraft/model/Stencil.h"
#include "engine/core/Noise.h"

#include <map>

namespace torvane {

namespace {

using Outline = Stencil::Outline;

/// Gives the face a top colour that turns into the underside's as the skin turns down.
void Coat(Face& face, Color upper, Color lower) {
    // Corners whose normal has y above -0.2 take the upper colour and those below -0.5 the lower;
    // -0.35 gives an even mix. An upright side wall, with y = 0, is therefore all upper. Fins skip
    // the blend and stay in the upper colour even where they lean over.
    for (Face::Corner& corner : face.Corners)
        corner.Colour = face.Element == "fin" ? upper : Lerp(upper, lower, SmoothStep(-0.2f, -0.5f, corner.Normal.y));
}

// Cuts each painted face along the edge of the noise blotches and recolours the part inside. The
// rest keeps the colour it had, so a later colour lies over an earlier one.
void AddCamouflage(Skin& skin, Color colour, Color lower, std::uint32_t seed) {
    // Positive inside a blotch, that is where the noise exceeds 0.1. Height is mixed into both
    // coordinates so that the pattern also changes up an upright surface instead of running in
    // straight streaks.
    const auto blotches = [seed](Vec3 point) {
        return Noise::Gradient(Vec2(point.x + 0.6f * point.y + 0.3f * point.z, 0.8f * point.z + 0.7f * point.y) * 0.42f,
                               seed) -
               0.1f;
    };
    Skin painted;
    for (Face& face : skin.Faces) {
        // Faces that look almost straight down stay plain, as do those that are not paint. They
        // are moved out, which is fine because the old list is replaced below.
        if (face.Coat != Face::Finish::Paint || face.Normal().y < -0.7f) {
            painted.Faces.push_back(std::move(face));
            continue;
        }
        auto [plain, blotch] = face.Split(blotches);
        Coat(blotch, colour, lower);
        // Split may leave one part empty or as a sliver; Add drops such parts, so a face clear of
        // any blotch edge passes through as one.
        painted.Add(std::move(plain));
        painted.Add(std::move(blotch));
    }
    skin = std::move(painted);
}

/// Emblems one unit across, facing -x.
const std::map<std::string, std::vector<Outline>> Signs = {
    {"bolt",
     {{{0.1f, 0.5f}, {0.42f, 0.5f}, {-0.02f, -0.06f}, {-0.3f, -0.06f}},
      {{-0.42f, -0.55f}, {0.26f, 0.14f}, {-0.06f, 0.14f}}}},
    {"chevron",
     {{{-0.45f, 0}, {0.25f, 0.42f}, {0.55f, 0.42f}, {-0.12f, 0}},
      {{-0.45f, 0}, {-0.12f, 0}, {0.3f, -0.42f}, {0, -0.42f}}}},
    {"star", {{{0, 0.5f}, {0.13f, 0}, {0, -0.5f}, {-0.13f, 0}}, {{0.5f, 0}, {0, -0.13f}, {-0.5f, 0}, {0, 0.13f}}}},
};
// The dart has a notch in its tail, so it is given as two triangles that meet along its middle
// line, each convex.
const std::vector<Outline> RoundelDart = {{{0, 0.36f}, {0.27f, -0.25f}, {0, -0.1f}},
                                          {{0, 0.36f}, {0, -0.1f}, {-0.27f, -0.25f}}};

/// Block numerals one unit high, centred.
std::vector<Outline> Numerals(const Data& entry) {
    // A numeral is 0.56 wide, so an advance of 0.72 leaves a gap of 0.16, as wide as a stroke.
    constexpr float Half = 0.28f, Stroke = 0.16f, Advance = 0.72f;
    // Bars a to g: top, upper right, lower right, bottom, lower left, upper left, middle.
    constexpr std::string_view BarsOfDigit[] = {"abcdef", "",       "abged", "abgcd",   "fgbc",
                                                "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
    constexpr float In = Half - Stroke, Mid = Stroke / 2;
    constexpr Vec4 Bars[] = {{-Half, 0.5f - Stroke, Half, 0.5f},
                             {In, -Mid, Half, 0.5f},
                             {In, -0.5f, Half, Mid},
                             {-Half, -0.5f, Half, Stroke - 0.5f},
                             {-Half, -0.5f, -In, Mid},
                             {-Half, -Mid, -In, 0.5f},
                             {-Half, -Mid, Half, Mid}};
    const auto text = entry.As<std::string>();
    std::vector<Outline> outlines;
    // Starts at the first numeral's centre so that the row is centred on 0: two digits stand at
    // -0.36 and 0.36.
    Vec2 centre(-Advance * (text.size() - 1) / 2, 0);
    for (char digit : text) {
        // The check comes before the character is used as an index into the table.
        if (digit < '0' || digit > '9') entry.Fail("only digits can be painted");
        // The table holds no bars for 1, which gets one upright stroke in the middle of its cell
        // instead.
        if (digit == '1') outlines.push_back(Stencil::Box(centre - Vec2(Mid, 0.5f), centre + Vec2(Mid, 0.5f)));
        // A 7 is "abc": the top bar and both right-hand ones. Bars overlap at the corners, which
        // does not show as they share one colour.
        for (char bar : BarsOfDigit[digit - '0']) {
            const Vec4 box = Bars[bar - 'a'];
            outlines.push_back(Stencil::Box(centre + Vec2(box.x, box.y), centre + Vec2(box.z, box.w)));
        }
        centre.x += Advance;
    }
    return outlines;
}

// Turns one entry of the paint list into stencils and sprays them. It holds references only, so
// the airframe and the shape must outlive it.
class Painter {
public:
    Painter(Airframe& airframe, const Shape& shape) : airframe(airframe), shape(shape) {}

    // Text wins over a sign, and an entry with neither is read as an area. An entry without a
    // colour takes the file's "mark".
    void Paint(const Data& entry) const {
        const Color colour = entry["colour"] ? shape.Colour(entry["colour"]) : shape.Colour("mark");
        const auto sign = entry["sign"].Or<std::string>("");
        if (entry["text"]) Stamp(entry, Numerals(entry["text"]), colour);
        else if (sign == "roundel") {
            // The dart must follow the disc, since what is sprayed later covers what is there. A
            // radius of 0.5 makes the disc one unit across like the other signs.
            Stamp(entry, {Stencil::Disc(Vec2(0), 0.5f)}, colour);
            Stamp(entry, RoundelDart, Swatches::White);
        } else if (Signs.contains(sign)) Stamp(entry, Signs.at(sign), colour);
        else if (entry["sign"]) entry["sign"].Fail("unknown sign");
        else Spray(Stencil::Read(shape, entry), colour, entry["colour"].Or<std::string>("") == "glass");
    }

private:
    // Takes the outlines by value because it scales them in place and then moves them into the
    // stencils.
    void Stamp(const Data& entry, std::vector<Outline> outlines, Color colour) const {
        const Stencil::View view = Stencil::ReadView(entry);
        const auto at = entry["at"].As<Vec2>();
        // Outside the side view the second coordinate is a station, which grows aft, so it is
        // negated to turn the top of a sign to the nose. At size 2 a numeral's top, at 0.5, lands
        // 1 m ahead of the given point.
        const Vec2 scale = entry["size"].As<float>() * Vec2(1, view == Stencil::View::Side ? 1 : -1);
        for (Outline& outline : outlines) {
            for (Vec2& point : outline) point = at + point * scale;
            Stencil stencil(shape, view, std::move(outline), entry["on"].Or<std::string>(""));
            // Only text gets an axis for reversal, at its own middle.
            if (entry["text"]) stencil.ReversedAbout = at.x;
            Spray(stencil, colour, false);
        }
    }

    // Goes through all pieces and not just the hull, so a marking also reaches panels that were
    // lifted off it. Glass is no longer Paint afterwards, so passes that look for Paint leave it
    // alone.
    void Spray(const Stencil& stencil, Color colour, bool glass) const {
        for (Piece& piece : airframe.Pieces)
            stencil.Apply(piece.Surface, [&](Face& face) {
                face.SetColour(colour);
                face.Coat = glass ? Face::Finish::Glass : Face::Finish::Paint;
            });
    }

    Airframe& airframe;
    const Shape& shape;
};

} // namespace

// The order matters: base coat, camouflage, then markings. The camouflage keeps the colours it
// finds between its blotches, and a base coat laid later would wipe out the rest.
void ApplyLivery(Airframe& airframe, const Shape& shape) {
    const Color upper = shape.Colour("upper"), lower = shape.Colour("lower");
    for (Piece& piece : airframe.Pieces) {
        for (Face& face : piece.Surface.Faces)
            if (face.Coat == Face::Finish::Paint) Coat(face, upper, lower);
        // Starts again for each piece, so the nth colour uses the same noise field on the hull and
        // on every other piece.
        std::uint32_t seed = 0;
        for (const Data& colour : shape["camouflage"].Items())
            AddCamouflage(piece.Surface, shape.Colour(colour), lower, ++seed);
    }
    for (const Data& entry : shape["paint"].Items()) Painter(airframe, shape).Paint(entry);
}

} // namespace torvane
