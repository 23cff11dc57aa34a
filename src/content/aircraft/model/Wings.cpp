// Wings, tailplanes, canards and fins, with their control surfaces cut out of them.

#include "content/aircraft/model/Airframe.h"

namespace torvane {

namespace {

using Role = Piece::Role;

/// A rectangle on an aerofoil: metres along its span (x, or y for a fin) by fractions of its chord.
struct Area {
    // Front and Back run from 0 at the leading edge to 1 at the trailing edge.
    float Inner, Outer, Front, Back;
};

struct Control {
    Role Kind;
    Area Place;
};

// Turns a row of stations into a closed, symmetrical aerofoil and splits it into a fixed skin and
// hinged controls. FixedSkin and Hinged both build on Panel with the same ribs and chord cuts, so
// the parts fit together along their edges.
class Aerofoil {
public:
    Aerofoil(const Data& wing, const Shape& shape)
        : shape(shape), name(wing["name"].As<std::string>()), thickness(wing["thickness"].Or(0.05f)),
          stations(wing["stations"].AsList<Vec4>()) {
        if (stations.size() < 2) wing["stations"].Fail("a wing needs two stations");
        const Vec2 reach = Normalized(Vec2(stations.back() - stations[0]));
        // A fin climbs more than it reaches outwards, so it is measured along y, and a wing along
        // x.
        spanAxis = std::abs(reach.y) > std::abs(reach.x) ? 1 : 0;
        // StationAt and the strips in FixedSkin need spans that rise from root to tip, whichever
        // end the data lists first.
        if (Tip() < Root()) std::ranges::reverse(stations);
        // The reach turned by a quarter: a level wing listed from the root gives (0, 1, 0), and an
        // upright fin gives (-1, 0, 0).
        up = {-reach.y, reach.x, 0};
        // Comes last because it checks the controls against Root and Tip.
        ReadControls(wing);
    }

    float Root() const { return stations[0][spanAxis]; }
    float Tip() const { return stations.back()[spanAxis]; }
    // Only the tip is tested. A wing that starts at x = 0 but reaches outwards still counts as one
    // of a pair.
    bool IsOnCentreLine() const { return stations.back().x == 0; }
    const std::vector<Control>& Controls() const { return controls; }

    /// On the chord line.
    Vec3 PointAt(float span, float fraction) const {
        const Vec4 station = StationAt(span);
        return shape.Point(station.x, station.y, station.z + station.w * fraction);
    }

    /// All but the control surfaces.
    Skin FixedSkin() const {
        // Cutting at both ends of each control means that a control covers a strip completely or
        // not at all. With a span of 1 to 5 and a flap from 1 to 3 hinged at 0.75, the strip from
        // 1 to 3 stops at 0.75 and the one from 3 to 5 keeps its full chord.
        std::vector<float> cuts{Root(), Tip()};
        for (const Control& control : controls) cuts.insert(cuts.end(), {control.Place.Inner, control.Place.Outer});
        std::ranges::sort(cuts);
        Skin skin;
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            Area strip{cuts[i - 1], cuts[i], 0, 1};
            for (const auto& [kind, place] : controls) {
                if (place.Inner > strip.Inner || place.Outer < strip.Outer) continue;
                if (kind == Role::Slat) strip.Front = place.Back;
                else strip.Back = place.Front;
            }
            // Controls that share an edge with each other or with the root or tip give repeated
            // cuts, and so strips of no width.
            if (strip.Outer > strip.Inner) skin.Append(Panel(strip));
        }
        return skin;
    }

    Piece Hinged(const Control& control) const {
        constexpr float Gap = 0.012f;
        Area place = control.Place;
        // A slat turns about its rear edge, the other controls about their front edge.
        const float line = control.Kind == Role::Slat ? place.Back : place.Front;
        const Vec3 inner = PointAt(place.Inner, line), along = Normalized(PointAt(place.Outer, line) - inner);
        // The backward direction with its part along the hinge taken out, so it stays square to a
        // swept hinge line.
        const Vec3 aft = Project(AxisZ, along) - AxisZ;
        // The pivot is taken before this trim, so it stays at the control's true corner. Two
        // neighbouring controls end up 0.024 apart.
        place.Inner += Gap;
        place.Outer -= Gap;
        Skin skin = Panel(place);
        for (Face& face : skin.Faces) {
            face.Tone = control.Kind == Role::Slat ? 1.06f : 0.92f;
            // Parks the texture on a spot without lines, so no panel lines cross the moving
            // surface.
            for (Face::Corner& corner : face.Corners) corner.Uv = PlainUv;
        }
        const Quat frame =
            control.Kind == Role::Rudder ? LookRotation(-aft, along) : HingeFrame(aft, Cross(aft, along));
        // The parent is left for AddWings to fill in.
        return {control.Kind, inner, frame, std::move(skin)};
    }

private:
    void ReadControls(const Data& wing) {
        constexpr std::pair<std::string_view, Role> Kinds[] = {{"flap", Role::Flap},
                                                               {"aileron", Role::Aileron},
                                                               {"slat", Role::Slat},
                                                               {"rudder", Role::Rudder},
                                                               {"elevator", Role::Tailplane}};
        for (const auto& [key, kind] : Kinds) {
            if (!wing[key]) continue;
            // Inner and outer span, then depth as a fraction of the chord.
            const auto given = wing[key].As<Vec3>();
            if (given.x < Root() || given.y > Tip() || given.x >= given.y) wing[key].Fail("must lie within the span");
            // Depth counts from the edge that the control forms: 0.15 puts a slat's hinge at 0.15,
            // while 0.25 puts a flap's at 0.75.
            const float hinge = kind == Role::Slat ? given.z : 1 - given.z;
            controls.push_back(
                {kind, kind == Role::Slat ? Area{given.x, given.y, 0, hinge} : Area{given.x, given.y, hinge, 1}});
            // Each hinge becomes a chord cut along the whole span, so strips beside a control have
            // corners at the same fractions and no cracks open between them.
            chordCuts.push_back(hinge);
        }
        // Without a cut here, a single flat facet would span the chord from 0.46, or from a cut
        // not far behind it, to the trailing edge.
        if (std::ranges::none_of(chordCuts, [](float cut) { return cut > 0.6f && cut < 1; }))
            chordCuts.push_back(0.72f);
    }

    Vec4 StationAt(float span) const {
        // Stops at the last pair of stations, so the tip itself is still blended between two of
        // them.
        std::size_t i = 0;
        while (i + 2 < stations.size() && span > stations[i + 1][spanAxis]) ++i;
        return glm::mix(stations[i], stations[i + 1],
                        InverseLerp(stations[i][spanAxis], stations[i + 1][spanAxis], span));
    }

    /// `side` is 1 on top and -1 below.
    Face::Corner CornerAt(float span, float fraction, float side) const {
        // The half thickness goes as sqrt(f) (1 - f), which this scales to one half at its greatest.
        const float scale = 1.3f * thickness;
        // The floor keeps the slope below finite at the leading edge, where it would otherwise
        // divide by zero.
        const float root = std::sqrt(std::max(fraction, 1e-4f));
        // The curve peaks at a third of the chord with 0.385, and 1.3 times that is one half. A
        // thickness of 0.05 on a 4 m chord rises 0.1 m to each side. At fractions 0 and 1 the
        // height is zero, so top and bottom meet.
        const float height = scale * std::sqrt(fraction) * (1 - fraction) * StationAt(span).w;
        // The derivative of the height curve. It tips the normal forward near the leading edge and
        // backward near the trailing edge.
        const float slope = scale * ((1 - fraction) / (2 * root) - root);
        Vec3 position = PointAt(span, fraction) + up * (side * height);
        // The two halves of a wing that crosses the centre line meet exactly on it.
        if (StationAt(span).x == 0 && !IsOnCentreLine()) position.x = 0;
        // Texture is measured from a straight line between the 45% points of root and tip, so the
        // panel lines follow the sweep.
        const float seam = Lerp(PointAt(Root(), 0.45f).z, PointAt(Tip(), 0.45f).z, InverseLerp(Root(), Tip(), span));
        return {
            position, Normalized(up * side + AxisZ * slope), {}, Vec2(span, seam - position.z) / shape.PanelRepeat()};
    }

    static std::vector<float> Within(std::vector<float> cuts, float from, float to) {
        // Cuts within 0.001 of an end would leave slivers. The ends themselves are then added
        // exactly, so the result starts with `from` and finishes with `to`, as AddSpar expects.
        std::erase_if(cuts, [&](float cut) { return cut < from + 1e-3f || cut > to - 1e-3f; });
        cuts.insert(cuts.end(), {from, to});
        std::ranges::sort(cuts);
        return cuts;
    }

    /// Closed on every side.
    Skin Panel(const Area& area) const {
        std::vector<float> ribs;
        ribs.reserve(stations.size());
        for (const Vec4& station : stations) ribs.push_back(station[spanAxis]);
        const float ribSpacing = shape.PanelRepeat() * (shape["camouflage"] ? 0.12f : 0.25f);
        // Counted from the root and not from the area's inner edge, so that fixed strips and
        // controls share their ribs.
        for (float span = Root(); span < Tip(); span += ribSpacing) ribs.push_back(span);
        const std::vector<float> spans = Within(ribs, area.Inner, area.Outer);
        const std::vector<float> chords = Within(chordCuts, area.Front, area.Back);

        // Both sides list their corners in the same order, and Skin::Add turns the faces by their
        // normals. It also drops the faces without area that repeated ribs or cuts produce.
        Skin skin;
        for (float side : {1.0f, -1.0f})
            for (std::size_t i = 1; i < spans.size(); ++i)
                for (std::size_t j = 1; j < chords.size(); ++j)
                    skin.Add({{CornerAt(spans[i - 1], chords[j - 1], side), CornerAt(spans[i], chords[j - 1], side),
                               CornerAt(spans[i], chords[j], side), CornerAt(spans[i - 1], chords[j], side)},
                              name,
                              Face::Finish::Paint});

        const Vec3 outward = PointAt(Tip(), 0) * Vec3(1, 1, 0) - PointAt(Root(), 0) * Vec3(1, 1, 0);
        AddRib(skin, area.Inner, chords, -outward);
        AddRib(skin, area.Outer, chords, outward);
        // At the true leading and trailing edges the section has no height, so there is nothing to
        // close.
        if (area.Front > 0) AddSpar(skin, spans, area.Front, AxisZ);
        if (area.Back < 1) AddSpar(skin, spans, area.Back, -AxisZ);
        return skin;
    }

    void AddRib(Skin& skin, float span, const std::vector<float>& chords, Vec3 outward) const {
        Face rib{{}, name, Face::Finish::Paint};
        // Upper corners go to the back of the list and lower ones to the front, which walks once
        // round the section. Fractions 0, 0.5 and 1 give lower 0.5, upper 0, upper 0.5, upper 1.
        // The pointed ends are added once, since both sides meet there.
        for (float fraction : chords) {
            rib.Corners.push_back({CornerAt(span, fraction, 1).Position, Normalized(outward)});
            if (fraction > 0 && fraction < 1)
                rib.Corners.insert(rib.Corners.begin(), {CornerAt(span, fraction, -1).Position, Normalized(outward)});
        }
        skin.Add(std::move(rib));
    }

    void AddSpar(Skin& skin, const std::vector<float>& spans, float fraction, Vec3 outward) const {
        const auto corner = [&](float span, float side) {
            return Face::Corner{CornerAt(span, fraction, side).Position, outward};
        };
        const float inner = spans[0], outer = spans.back();
        skin.Add({{corner(inner, 1), corner(outer, 1), corner(outer, -1), corner(inner, -1)},
                  name,
                  Face::Finish::Paint,
                  0.5f});
    }

    const Shape& shape;
    std::string name;
    float thickness;            ///< Over the chord.
    std::vector<Vec4> stations; ///< x, y, the leading edge's station, and the chord.
    int spanAxis = 0;
    Vec3 up;
    std::vector<Control> controls;
    std::vector<float> chordCuts{0, 0.04f, 0.22f, 0.46f, 1};
};

/// Adds the wing's main part, and returns the piece that carries its control surfaces.
int AddStructure(Airframe& airframe, const Shape& shape, const Data& wing, const Aerofoil& aerofoil) {
    Skin skin = aerofoil.FixedSkin();
    if (!wing["moves"]) {
        if (aerofoil.IsOnCentreLine()) airframe.Hull().Append(skin);
        else airframe.Hull().AppendPair(skin);
        // Controls of a fixed wing take index 0 as their parent.
        return 0;
    }

    const auto moves = wing["moves"].As<std::string>();
    Vec3 pivot = aerofoil.PointAt(aerofoil.Root(), 0.55f);
    pivot.x = std::max(pivot.x, 0.01f);
    if (moves == "sweep") {
        const auto given = wing["pivot"].As<Vec2>();
        airframe.Geometry.HasSwingWings = true;
        // The skin leaves the hull for a piece of its own, and its index is returned so that the
        // controls swing with it.
        return airframe.AddPair({Role::SwingWing, shape.Point(given.x, pivot.y, given.y), {}, std::move(skin)});
    }
    if (moves != "tailplane" && moves != "canard") wing["moves"].Fail("expected tailplane, canard or sweep");
    return airframe.AddPair(
        {Role::Tailplane, pivot, HingeFrame(moves == "canard" ? AxisZ : -AxisZ, -AxisY), std::move(skin)});
}

} // namespace

void AddWings(Airframe& airframe, const Shape& shape) {
    airframe.HasTailerons = shape["tailerons"].Or(false);
    for (const Data& wing : shape["wings"].Items()) {
        const Aerofoil aerofoil(wing, shape);
        // The structure goes first, because the controls and the wing tip need its index as their
        // parent.
        const int carrier = AddStructure(airframe, shape, wing, aerofoil);
        for (const Control& control : aerofoil.Controls()) {
            Piece surface = aerofoil.Hinged(control);
            surface.Parent = carrier;
            airframe.AddPair(std::move(surface));
        }
        if (wing["fold"]) airframe.Fold = aerofoil.PointAt(wing["fold"].As<float>(), 0.5f);

        const auto name = wing["name"].As<std::string>();
        const Vec3 tip = aerofoil.PointAt(aerofoil.Tip(), 0.7f);
        if (name == "fin") airframe.AddPair({Role::Beacon, tip});
        // The names `fin` and `wing` in the shape file matter: only a `wing` sets the tip position
        // and gets a WingTip piece.
        if (name != "wing") continue;
        airframe.Geometry.RightWingTip = tip;
        airframe.AddPair({.Kind = Role::WingTip, .Pivot = tip, .Parent = carrier});
    }
}

} // namespace torvane
