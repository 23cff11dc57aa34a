/*
 * Turns a ship's data into a carrier: hull, deck, ski jump, paint, lights and wake. The
 * constructor reads the measures and outlines once, and the building methods, all const, work from
 * those and from the stored data. `BuildShip` makes the hull and the deck in any case, since the
 * deck carries the collider, and adds lights, island number and wake only where there are
 * graphics. Paint is given in local frames, one for the landing area, one for each catapult and
 * one for the whole deck, so `Frame` must be set before each group of marks.
 */
#include "content/scenery/CarrierPlan.h"

#include "content/environment/Lamps.h"
#include "content/scenery/Markings.h"
#include "content/scenery/Props.h"
#include "content/scenery/Solids.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Halo.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/scene/SceneObject.h"
#include "game/scene/Layers.h"

namespace torvane {

namespace {

/// The hull and the island are drawn in pieces this long: from the deck, most of them lie behind the eye or beneath
/// the deck, and only the pieces that an aircraft's shadow reaches are drawn again for it.
constexpr float HullSlice = 40; ///< m

/// The sides between two rings, without a roof.
Mesh Strake(const std::vector<Vec3>& below, const std::vector<Vec3>& above) {
    Mesh mesh = Solids::Loft({below, above});
    // Keeps two triangles for each side of the ring and cuts off the rest, which is the roof. This
    // counts on `Loft` listing the sides first and on both rings having equally many points: 40
    // points keep 240 indices.
    mesh.Indices.resize(6 * below.size());
    return mesh;
}

/// Foam between two edges: `Color::a` says how thick it lies along each.
struct FoamRow {
    Vec2 Left, Right;
    float LeftFoam, RightFoam;
};

// Can be called repeatedly on one mesh, as indices follow from the vertex just added. Positions
// double as texture coordinates, in metres.
void AddFoam(Mesh& mesh, const std::vector<FoamRow>& rows) {
    for (const FoamRow& row : rows) {
        const auto left = mesh.AddVertex({row.Left.x, 0, row.Left.y}, AxisY, row.Left, Color::Grey(1, row.LeftFoam));
        mesh.AddVertex({row.Right.x, 0, row.Right.y}, AxisY, row.Right, Color::Grey(1, row.RightFoam));
        // Joins this row to the one before, whose vertices are `left - 2` and `left - 1`. The
        // first row has none before it; on an empty mesh the second row gives the quad 0, 1, 3, 2.
        if (&row != &rows.front()) mesh.AddQuad(left - 2, left - 1, left + 1, left);
    }
}

} // namespace

CarrierPlan::CarrierPlan(const Data& ship) : DeckHeight(ship["DeckHeight"].As<float>()), data(ship) {
    const Data landing = ship["Landing"];
    ramp = landing["Ramp"].As<Vec2>();
    LandingAngle = landing["Angle"].As<float>();
    LandingLength = landing["Length"].As<float>();
    LandingWidth = landing["Width"].As<float>();
    Touchdown = landing["Touchdown"].As<float>();
    Wires = landing["Wires"].AsList<float>();
    for (const Data& entry : ship["Catapults"].Items())
        Catapults.push_back({OnDeck(entry["At"].As<Vec2>()), entry["Angle"].As<float>(), entry["Track"].As<float>()});
    // Each rib holds a point of the deck's edge and the matching point of the waterline. Both
    // lists thus stay equally long, and `Ring` pairs them by index.
    for (Vec4 rib : ship["Outline"].AsList<Vec4>()) {
        deckEdge.emplace_back(rib.x, rib.y);
        waterline.emplace_back(rib.z, rib.w);
    }
}

// Measured from the ramp, `along` in the direction of landing and `toRight` across it; zero for
// both is the ramp itself.
Vec3 CarrierPlan::OnLandingLine(float along, float toRight) const {
    return OnDeck(ramp) + AngleAxis(LandingAngle, AxisY) * Vec3(toRight, 0, along);
}

// Only the deck's edge counts, so the island and the hull below are not included.
Bounds CarrierPlan::DeckBounds() const {
    Bounds bounds;
    for (Vec2 corner : deckEdge) bounds.Include(OnDeck(corner));
    return bounds;
}

std::vector<Vec3> CarrierPlan::Ring(float height, float flare) const {
    std::vector<Vec3> ring;
    for (std::size_t i = 0; i < deckEdge.size(); ++i) {
        const Vec2 place = Lerp(waterline[i], deckEdge[i], flare);
        ring.emplace_back(place.x, height, place.y);
    }
    return ring;
}

SceneObject& CarrierPlan::BuildShip(SceneObject& parent) const {
    SceneObject& ship = parent.AddChild("CAR");
    ship.Layer = Layers::Carrier;
    BuildHull(ship);
    BuildDeck(ship);
    if (Graphics::IsAvailable()) {
        AddDeckLights(ship);
        PaintIslandNumber(ship);
        // Goes to the parent, beside the ship and not under it, so it is not part of the object
        // returned.
        AddWake(parent);
    }
    return ship;
}

void CarrierPlan::BuildHull(SceneObject& ship) const {
    const Color grey = data["Colour"].As<Color>();
    struct Band {
        float Top, Flare;
        Color Paint;
    };
    // Listed from the water up, since each band starts where the last one ended. A deck at 20 m
    // gives tops at 1.4, 8, 12.4, 17.8, 17.9 and 19.98 m; below about 5.8 m they would no longer
    // rise in order. The fifth band, just 0.1 m high, is the dark ledge under the deck's rim.
    const Band bands[] = {{1.4f, 0, Color::Hex(0x24262A)},     {0.4f * DeckHeight, 0.07f, grey * 0.94f},
                          {0.62f * DeckHeight, 0.26f, grey},   {DeckHeight - 2.2f, 0.94f, grey * 0.9f},
                          {DeckHeight - 2.1f, 1, grey * 0.6f}, {DeckHeight - 0.02f, 1, grey}};
    Props hull;
    hull.SliceLength = HullSlice;
    // Starts 5 m under the water, so the hull has no visible lower edge at the surface.
    std::vector<Vec3> below = Ring(-5, 0);
    for (const Band& band : bands) {
        const std::vector<Vec3> above = Ring(band.Top, band.Flare);
        hull.Add(Strake(below, above), band.Paint);
        below = above;
    }
    hull.Add(data["Fittings"], PoseMatrix(OnDeck({})), grey);
    hull.Build(ship, "Hull");
}

// A ramp of 12 steps across the full width, with closed sides and front. It is drawn and also
// becomes part of the deck's collider.
Mesh CarrierPlan::SkiJump() const {
    constexpr int Steps = 12;
    const Data jump = data["SkiJump"];
    const Vec3 foot = OnDeck(jump["Foot"].As<Vec2>()), size = jump["Size"].As<Vec3>();
    const Color deck = data["DeckColour"].As<Color>() * 0.9f, side = data["Colour"].As<Color>();
    const auto edge = [&](int step, float across) {
        const float share = float(step) / Steps;
        // The height grows with the square of the way along, so the ramp leaves the deck without a
        // kink: halfway along it has a quarter of its height.
        return foot + size * Vec3(across, Square(share), share);
    };
    const auto under = [&](Vec3 point) { return OnDeck(Horizontal(point)); };
    Mesh mesh;
    for (int step = 0; step < Steps; ++step) {
        const auto lane = [&](float left, float right, Color color) {
            mesh.AddFace(edge(step, left), edge(step + 1, left), edge(step + 1, right), edge(step, right), color);
        };
        // The lanes run from left to right in shares of the width. Each must begin where the last
        // ends, or a gap opens in the surface, and in the collider too.
        lane(-0.5f, -0.46f, PaintColors::White);
        lane(-0.46f, -0.025f, deck);
        lane(-0.025f, 0.025f, PaintColors::Yellow);
        lane(0.025f, 0.46f, deck);
        lane(0.46f, 0.5f, PaintColors::White);
        const Vec3 a = edge(step, -0.5f), b = edge(step + 1, -0.5f), c = edge(step + 1, 0.5f), d = edge(step, 0.5f);
        mesh.AddFace(under(b), b, a, under(a), side);
        mesh.AddFace(under(d), d, c, under(c), side);
        // Only the last step needs a front; the others run into the next.
        if (step == Steps - 1) mesh.AddFace(under(c), c, b, under(b), side);
    }
    return mesh;
}

void CarrierPlan::BuildDeck(SceneObject& ship) const {
    SceneObject& deck = ship.AddChild("ponte");
    Markings plating;
    plating.Frame = PoseMatrix(OnDeck({}));
    plating.Patch(deckEdge, data["DeckColour"].As<Color>());
    // A copy, so that adding the ski jump changes the collider and leaves the plating to be shown
    // as it was.
    const auto solid = std::make_shared<Mesh>(plating.Geometry);
    // The renderer is added even without graphics, because the collider takes its geometry from
    // it.
    if (data["SkiJump"]) solid->Append(*deck.Add<MeshRenderer>(SkiJump(), Material::Lit()).Geometry);
    deck.Add<Collider>(MeshShape{solid});
    if (!Graphics::IsAvailable()) return;

    plating.ShowAsPaving(deck);
    Markings paint;
    PaintLandingArea(paint);
    for (const Catapult& catapult : Catapults) PaintCatapult(paint, catapult);
    // The landing area and the catapults leave their own frames behind; the rim and the marks from
    // the data are in the deck's.
    paint.Frame = plating.Frame;
    std::vector<Vec2> rim = deckEdge;
    // Pulls each corner half a metre towards the ship's axes: (20, -100) becomes (19.5, -99.5).
    // This moves inwards only while the origin lies within the outline.
    for (Vec2& corner : rim) corner -= 0.5f * glm::sign(corner);
    // `Stroke` leaves a line open, so the first corner is repeated to close the rim.
    rim.push_back(rim.front());
    paint.Stroke(rim, 0.35f, PaintColors::White.WithAlpha(0.8f));
    paint.Read(data["Paint"]);
    paint.ShowAsPaint(deck);
}

void CarrierPlan::PaintLandingArea(Markings& paint) const {
    using namespace PaintColors;
    // The origin is the ramp and z runs along the landing line, matching `OnLandingLine`.
    paint.Frame = PoseMatrix(OnDeck(ramp), AngleAxis(LandingAngle, AxisY));
    const float half = LandingWidth / 2, end = LandingLength - 1;
    paint.Line({0, 1}, {0, end}, LandingWidth, Color::Grey(0.1f, 0.28f));
    for (float side : {-1, 1}) {
        paint.Line({side * half, 1}, {side * half, end}, 0.6f, White);
        // Without wires the area gets only its borders and the single yellow centre line drawn
        // after the loop.
        if (Wires.empty()) continue;
        paint.Line({side * (half - 1.5f), 1}, {side * (half - 1.5f), end}, 0.4f, White);
        for (float wire : Wires) paint.Ring({side * (half + 2), wire}, 0.6f, 0.7f, Yellow);
    }
    if (Wires.empty()) return paint.Line({0, 1}, {0, end}, 0.8f, Yellow);

    paint.Line({0, 1}, {0, end}, 0.9f, White);
    // Laid over the solid white line, so the centre line changes between white and yellow.
    paint.Dashes({0, 10}, {0, end}, 0.9f, 9, 18, Yellow);
    paint.Dashes({-half, 2.5f}, {half, 2.5f}, 3, 1, 2, White);
    const Vec2 foulFrom(half + 4, 14), foulTo(half + 4, end);
    paint.Line(foulFrom, foulTo, 0.45f, White);
    paint.Dashes(foulFrom, foulTo, 0.45f, 2.5f, 5, Red);
    // Centred 16 m past the touchdown point, so the marks run from 8 m before it to 40 m beyond.
    paint.TyreMarks({0, Touchdown + 16}, {7, 48}, 70);
}

void CarrierPlan::PaintCatapult(Markings& paint, const Catapult& catapult) const {
    using namespace PaintColors;
    // The origin is the spot where the aircraft stands, with the track ahead along z and the
    // deflector behind it at -14.
    paint.Frame = PoseMatrix(catapult.Spot, AngleAxis(catapult.Angle, AxisY));
    const Vec2 start(0, 2), end(0, catapult.Track);
    paint.Smudge({0, -6}, {9, 26}, Color::Grey(0.05f, 0.55f));
    paint.Smudge(end / 2.0f, {7, catapult.Track}, Color::Grey(0.05f, 0.3f));
    paint.Line(start, end, 1.3f, Color::Hex(0x7C7F82));
    // Later marks cover earlier ones: this thin dark slot has to follow the wide grey track.
    paint.Line(start, end, 0.22f, Color::Grey(0.06f));
    paint.Line({0, -26}, start, 0.3f, Yellow);
    for (float side : {-1, 1}) paint.Dashes({side * 4.5f, 0}, {side * 4.5f, end.y}, 0.25f, 3, 6, White.WithAlpha(0.7f));

    // The blast deflector, lying flush.
    paint.Line({-5.6f, -14}, {5.6f, -14}, 5, Yellow);
    paint.Dashes({-5.6f, -14}, {5.6f, -14}, 5, 0.5f, 1, Color::Grey(0.1f));
    // Covers the middle of the striped plate. It is 1 m less each way, 10.2 by 4 against 11.2 by
    // 5, so a striped rim of half a metre shows around it.
    paint.Line({-5.1f, -14}, {5.1f, -14}, 4, Color::Hex(0x55585C));
    paint.Dashes({-3.45f, -14}, {3.5f, -14}, 4, 0.1f, 1.7f, Color::Grey(0.15f));
}

void CarrierPlan::AddDeckLights(SceneObject& ship) const {
    constexpr Vec3 Lift{0, 0.25f, 0};
    Halo& lights = AddNightLamps(ship, "DeckLights");
    for (float along = 2; along < LandingLength; along += 13) {
        lights.AddLamp(OnLandingLine(along) + Lift, LampColors::Amber, 0.9f);
        for (float side : {-0.5f, 0.5f})
            lights.AddLamp(OnLandingLine(along, side * LandingWidth) + Lift, LampColors::White, 1);
    }
    // The drop line down the stern continues the centre line only for a pilot who is lined up.
    for (float drop = 2; drop < 14; drop += 2) lights.AddLamp(OnLandingLine(-3) - AxisY * drop, LampColors::Red, 1.3f);
    for (std::size_t i = 0; i < deckEdge.size(); ++i) {
        // The remainder joins the last corner to the first.
        const Vec2 from = deckEdge[i], to = deckEdge[(i + 1) % deckEdge.size()];
        // Stops 6 m short of the next corner, which has a lamp of its own: an edge of 40 m gets
        // lamps at 0 and 18. Edges of 6 m or less get none, so no direction is taken from two
        // equal corners.
        for (float along = 0; along < Distance(from, to) - 6; along += 18)
            lights.AddLamp(OnDeck(from + Normalized(to - from) * along) + Lift, LampColors::Blue, 0.9f);
    }
    for (const Catapult& catapult : Catapults) {
        for (float along = 12; along < catapult.Track; along += 14) {
            const Vec3 offset = AngleAxis(catapult.Angle, AxisY) * Vec3(1.2f, 0, along);
            lights.AddLamp(catapult.Spot + offset + Lift, LampColors::Green, 0.45f);
        }
    }
}

void CarrierPlan::PaintIslandNumber(SceneObject& ship) const {
    const Data number = data["IslandNumber"];
    // The number is optional; a ship without it is left plain.
    if (!number) return;
    const auto digits = number["numerals"].As<std::string>();
    const float height = number["height"].As<float>();
    for (const Vec4 face : number["on"].AsList<Vec4>()) {
        Markings paint;
        // Its shadow a little down and aft, under the white.
        paint.Numerals(digits, {0.1f * height, -0.08f * height}, height, Color::Grey(0.08f, 0.85f));
        paint.Numerals(digits, {}, height, PaintColors::White);
        // Stood up on the face whose outward normal has the heading face.w, to read from outside it.
        const float heading = glm::radians(face.w);
        const Vec3 outward(std::sin(heading), 0, std::cos(heading)), right = Cross(outward, AxisY);
        // Turns flat paint upright: its x goes to the right, its z up, and its y, the way off the
        // surface, outwards. A heading of 0 faces +z and has its right at -x.
        const Mat4 pose(Vec4(right, 0), Vec4(outward, 0), Vec4(AxisY, 0), Vec4(OnDeck({}) + Vec3(face), 1));
        for (Vec3& point : paint.Geometry.Positions) point = Vec3(pose * Vec4(point, 1));
        paint.ShowAsPaint(ship.AddChild("IslandNumber"));
    }
}

// Works out the starboard half as strips of foam, then mirrors it. All of it lies in the plane of
// the water and trails towards -z.
void CarrierPlan::AddWake(SceneObject& parent) const {
    constexpr float Reach = 1100; ///< Metres astern.
    constexpr int Rows = 24;
    Bounds hull;
    // A flare of 0 gives the waterline, so `beam` is the half width there and not at the wider
    // deck.
    for (Vec3 point : Ring(0, 0)) hull.Include(point);
    const float beam = hull.Max.x, bow = hull.Max.z, stern = hull.Min.z;

    std::vector<FoamRow> churn, inner, outer;
    for (int row = 0; row <= Rows; ++row) {
        // Squaring packs the rows close to the ship, where the foam changes fastest: row 12 of 24
        // has a share of 0.25, not 0.5.
        const float share = Square(float(row) / Rows), left = 1 - share;
        // Begins 25 m forward of the stern, hidden by the hull, so no gap shows behind it.
        const float z = stern + 25 - share * Reach;
        churn.push_back({{0, z}, {beam * (1.25f + 1.5f * share), z}, 1.05f * left, 0.1f * left});

        // The bow wave leaves the stem, follows the hull and fans out.
        const float aft = share * (bow - stern + 260), waveZ = bow + 4 - aft;
        // The crest reaches the full half width 110 m behind its start and also spreads by 7.5 cm
        // a metre: at 110 m it is at `beam` + 8.25.
        const float crest = beam * std::sqrt(std::min(aft / 110, 1.0f)) + 0.075f * aft, foam = Square(left);
        // Kept from crossing the centre line, where it would overlap its mirror image.
        inner.push_back({{std::max(crest - 0.2f * aft, 0.0f), waveZ}, {crest, waveZ}, 0.45f * foam, foam});
        outer.push_back({{crest, waveZ}, {crest + 4 + 0.03f * aft, waveZ}, foam, 0});
    }
    Mesh starboard;
    for (const auto& rows : {churn, inner, outer}) AddFoam(starboard, rows);
    Mesh wake = starboard;
    // The port half is the same mesh with x negated.
    wake.Append(starboard, PoseMatrix({}, {}, {-1, 1, 1}));

    const auto foam = Material::Translucent("Wake", Blend::Alpha);
    // The foam lies only 0.1 m above the water, so it is drawn with the decals and offset in depth
    // to keep the two from flickering.
    foam->Queue = RenderQueue::Decal;
    foam->DepthOffset = 1;
    foam->Set("Noise", NoiseTexture());
    foam->Set("Speed", data["Speed"].As<float>());
    parent.AddChild("Wake", AxisY * 0.1f).Add<MeshRenderer>(wake, foam);
}

} // namespace torvane
