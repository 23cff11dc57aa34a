// What hangs on and sticks out of an airframe: tanks, missiles, probes, a tanker's hose, and the panels that open.

#include "content/aircraft/model/Airframe.h"
#include "content/aircraft/model/Stencil.h"

namespace torvane {

namespace {

using Role = Piece::Role;
using Solids::Ring;

/// From a store's back up to whatever is over it; nothing for one on a wing tip.
Skin Pylon(const Skin& hull, Vec3 middle, float length, Color colour) {
    // The store's own faces are not in the hull yet, so the nearest skin above is the airframe's.
    const auto wing = hull.Above(middle);
    if (!wing) return {};
    // The top goes 3 cm above the point found, so the plate ends inside the wing and no gap shows.
    // It also sits 10 cm further aft than the store's middle.
    const Vec3 half = AxisZ * (length / 2), top = wing->Point + Vec3(0, 0.03f, -0.1f);
    // The corners run round the outline, as Plate needs. The top edge spans 0.5 + 0.7 half
    // lengths, which is 0.6 of the bottom edge, and leans forward.
    return Solids::Plate(std::array{middle + half, middle - half, top - half * 0.5f, top + half * 0.7f}, 0.08f, colour);
}

// Builds the right-hand tank only; AddFittings mirrors it. The body is turned along -z because z
// falls towards the tail.
Skin Tank(const Skin& hull, const Shape& shape, const Data& tank) {
    const Vec3 nose = shape.Point(tank["at"]);
    const float length = tank["length"].As<float>(), radius = tank["radius"].As<float>();
    const Color colour = shape.Colour("lower");
    // Along is a share of the length and Radius a share of the full radius. Turned colours each
    // stretch by the ring at its end, so the accent on the second ring paints the nose tip and the
    // first ring needs no colour.
    const Ring outline[] = {{0, 0},
                            {0.06f * length, 0.48f * radius, shape.Colour("accent")},
                            {0.17f * length, 0.85f * radius, colour},
                            {0.32f * length, radius, colour},
                            {0.62f * length, radius, colour},
                            {0.84f * length, 0.66f * radius, colour},
                            {length, 0, colour}};
    Skin skin = Solids::Turned(nose, -AxisZ, outline, 10);
    skin.Append(Pylon(hull, nose - AxisZ * (0.52f * length), 0.4f * length, colour));
    return skin;
}

Skin Missile(const Skin& hull, const Shape& shape, const Data& missile) {
    const Vec3 nose = shape.Point(missile["at"]);
    // The thickness follows from the length: a 3 m missile gets a radius of 0.081 m.
    const float length = missile["length"].As<float>(), radius = 0.027f * length;
    const Color body = Swatches::White * 0.92f;
    // The ring at 0.29 gives a thin accent band from 0.26. The last two rings lie at the same
    // place with radius falling to 0, which closes the tail with a flat disc.
    const Ring outline[] = {{0, 0},
                            {0.1f * length, radius, Swatches::Metal},
                            {0.26f * length, radius, body},
                            {0.29f * length, radius, shape.Colour("accent")},
                            {length, radius, body},
                            {length, 0, Swatches::Dark}};
    Skin skin = Solids::Turned(nose, -AxisZ, outline, 6);
    // Four rolls, 90 degrees apart and starting at 45, set the fins in an X.
    for (float roll : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // The vector out is one radius long, so reach counts in radii: 3.2 is 3.2 radii from the
        // axis. Fins start at 0.8, just inside the body, so that no slit shows at their root.
        const Vec3 out = Vec3(CosDeg(roll), SinDeg(roll), 0) * radius, across = Cross(out, AxisZ);
        const auto at = [&](float along, float reach) { return nose - AxisZ * (along * length) + out * reach; };
        Skin fins;
        fins.AddFlat(std::array{at(0.82f, 0.8f), at(0.93f, 3.2f), at(1, 3.2f), at(1, 0.8f)}, across, body);
        fins.AddFlat(std::array{at(0.13f, 0.8f), at(0.23f, 2.5f), at(0.23f, 0.8f)}, across, body);
        // AddFlat gives a fin one face only; the second side has to be added for it to be seen
        // from both.
        skin.Append(fins.TwoSided(body));
    }
    skin.Append(Pylon(hull, nose - AxisZ * (0.62f * length), 0.45f * length, shape.Colour("lower")));
    // Label covers the pylon as well. With the Bare coat the base colours, the camouflage and the
    // recess shading pass the missile by, as they look for Paint.
    return skin.Label("missile", Face::Finish::Bare);
}

void AddProbe(Airframe& airframe, const Shape& shape, const Data& probe) {
    const Vec3 root = shape.Point(probe["from"]), tip = shape.Point(probe["to"]);
    // The head reaches 0.45 m past the elbow, so it ends exactly at the tip. Change both numbers
    // together.
    const Vec3 elbow = tip - AxisZ * 0.45f;
    Skin skin = Solids::Rod(root, elbow, 0.05f, shape.Colour("upper") * 0.8f);
    const Ring head[] = {
        {-0.05f, 0}, {0, 0.06f, Swatches::Metal}, {0.35f, 0.06f, Swatches::Metal}, {0.45f, 0, Swatches::Chrome}};
    skin.Append(Solids::Turned(elbow, AxisZ, head, 6));

    Piece piece{Role::Probe, root};
    // A fixed probe becomes part of the hull, but its piece is still added with no surface,
    // because the tip needs a parent in either case.
    if (probe["fixed"].Or(false)) airframe.Hull().Append(skin);
    else {
        const Vec3 arm = tip - root;
        // The arm moves through its whole angle from straight ahead and 12 degrees more: an arm 30
        // degrees off the z axis gets 42.
        piece = {Role::Probe, root, HingeFrame(arm, AxisZ), skin, 0, Piece::Motion{AngleBetween(arm, AxisZ) + 12}};
    }
    // The inner Add runs first, and what it returns ties the tip to the probe. The piece is moved
    // from here and must not be used afterwards.
    airframe.Add({.Kind = Role::ProbeTip, .Pivot = tip, .Parent = airframe.Add(std::move(piece))});
    airframe.Geometry.ProbeTip = tip;
}

/// It leaves the belly steeply and levels out in the slipstream.
void AddHose(Airframe& airframe, const Shape& shape, const Data& hose) {
    constexpr int Lengths = 10;
    const Vec3 drum = shape.Point(hose["from"]), basket = shape.Point(hose["to"]), coupling = basket + AxisZ * 0.8f;
    // Gives the points between the lengths, from the drum at 0 to the coupling at Lengths. The
    // power makes most of the drop come early: half way along, 0.5 to the power 1.5 is 0.35, so
    // 65% of the height is already lost. The x stays at the drum's.
    const auto at = [&](int i) {
        const float along = float(i) / Lengths;
        return Vec3(drum.x, Lerp(coupling.y, drum.y, std::pow(1 - along, 1.5f)), Lerp(drum.z, coupling.z, along));
    };
    Skin skin;
    // Every third length is white: 2, 5 and 8.
    for (int i = 0; i < Lengths; ++i)
        skin.Append(Solids::Rod(at(i), at(i + 1), 0.07f, i % 3 == 2 ? Swatches::White : Swatches::Rubber));
    // The outline runs aft to the rim at 0.8 and then turns back to 0.2, which makes the inside of
    // the funnel. The coupling lies 0.8 m ahead of the basket point, so the rim falls exactly on
    // it.
    const Ring cone[] = {{0, 0.12f},
                         {0.65f, 0.42f, Swatches::Chrome},
                         {0.8f, 0.55f, Swatches::White},
                         {0.8f, 0.4f, shape.Colour("accent")},
                         {0.2f, 0, Swatches::Dark}};
    skin.Append(Solids::Turned(coupling, -AxisZ, cone, 12));
    airframe.Hull().Append(skin.Label("hose", Face::Finish::Bare));
    airframe.Geometry.Basket = basket;
}

/// Lifts a panel off the painted hull and leaves a dark recess under it. Of a pair, only the right one.
Skin LiftPanel(Airframe& airframe, const Stencil& stencil, bool paired) {
    // The copy has to be taken before Apply darkens the hull, or the panel would come out as dark
    // as its recess.
    Skin panel = stencil.Copy(airframe.Hull());
    // The first corner decides for the whole face. The half that goes is made again by AddPair's
    // mirroring.
    if (paired) std::erase_if(panel.Faces, [](const Face& face) { return face.Corners[0].Position.x < 0; });
    // The lift of 1.5 cm along the normals keeps the closed panel from lying in the same plane as
    // the recess. The tone, a little below 1, sets the panel off from the skin around it.
    for (Face& face : panel.Faces) {
        face.Tone = 0.94f;
        for (Face::Corner& corner : face.Corners) corner.Position += corner.Normal * 0.015f;
    }
    stencil.Apply(airframe.Hull(), [](Face& recess) { recess.Tone = 0.35f; });
    // The backs get the Bare coat, by which AddAirBrake tells them from the outer faces.
    return panel.TwoSided(Swatches::White * 0.75f);
}

/// The middle of the panel's edge that lies farthest in a direction.
Vec3 EdgeOf(const Skin& panel, Vec3 direction) {
    const Bounds extent = panel.Extent();
    // Meant for a direction along one axis, either way. For a panel from z = 1 to z = 3 and AxisZ
    // this is 2 + 1 = 3, and corners beyond 2.95 count as the edge.
    const float farthest = Dot(extent.Center() + direction * extent.Size() / 2.0f, direction);
    Bounds edge;
    for (const Face& face : panel.Faces)
        for (const Face::Corner& corner : face.Corners)
            if (Dot(corner.Position, direction) > farthest - 0.05f) edge.Include(corner.Position);
    return edge.Center();
}

void AddAirBrake(Airframe& airframe, const Shape& shape, const Data& brake) {
    // A side view shows both flanks, and a box that starts right of the centre line has a twin on
    // the left. A box that reaches the centre or crosses it is a single panel.
    const bool paired = brake["view"].As<std::string>() == "side" || brake["box"][0].As<float>() > 0;
    const Skin panel = LiftPanel(airframe, Stencil::Read(shape, brake), paired);
    // Comes before EdgeOf, which needs at least one corner to find an edge.
    if (panel.Faces.empty()) brake["box"].Fail("covers no skin");
    // Only painted faces count: the Bare backs point the other way and would cancel the sum to
    // nothing.
    Vec3 outward{0};
    for (const Face& face : panel.Faces)
        if (face.Coat == Face::Finish::Paint) outward += face.Normal();
    // The hinge is the front edge. The bool becomes 1 or 0, so a single brake has its pivot drawn
    // onto the centre line while a paired one keeps its x.
    const Vec3 pivot = EdgeOf(panel, AxisZ) * Vec3(paired, 1, 1);
    airframe.AddPair({Role::AirBrake, pivot, HingeFrame(-AxisZ, -outward), panel});
}

void AddFanLid(Airframe& airframe, const Shape& shape, const Data& fan) {
    const Vec2 centre(0, fan["at"][2].As<float>());
    // The opening is 6 cm wider than the fan all round, and only the fuselage is cut.
    const Stencil opening(shape, Stencil::View::Top, Stencil::Disc(centre, fan["radius"].As<float>() + 0.06f),
                          "fuselage");
    // The lid must be lifted before the hull below is sunk, or it would be copied from the
    // flattened bowl.
    const Skin lid = LiftPanel(airframe, opening, false);
    // The opening sinks into a bowl, so that the fan shows.
    opening.Apply(airframe.Hull(), [&](Face& face) {
        face.Tone = 0.15f;
        for (Face::Corner& corner : face.Corners) corner.Position.y = fan["at"][1].As<float>() - 0.08f;
    });
    // The lid hinges at its rear edge, on the centre line.
    airframe.Add({Role::SwivelNozzle, EdgeOf(lid, -AxisZ) * Vec3(0, 1, 1), HingeFrame(AxisZ, AxisY), lid});
}

} // namespace

// Expects the wings to be in the hull already, since the pylons look for them there. Tanks end up
// in a piece of their own, while missiles, rods and hose merge into the hull.
void AddFittings(Airframe& airframe, const Shape& shape) {
    // Stores are gathered here first and joined to the airframe only when all are built. Appended
    // one by one, a missile could be found by the next pylon and taken for the wing.
    Skin tanks, missiles;
    for (const Data& tank : shape["tanks"].Items()) tanks.AppendPair(Tank(airframe.Hull(), shape, tank));
    for (const Data& missile : shape["missiles"].Items()) missiles.AppendPair(Missile(airframe.Hull(), shape, missile));
    if (!tanks.Faces.empty()) airframe.Add({.Kind = Role::Tanks, .Surface = tanks});
    airframe.Hull().Append(missiles);

    for (const Data& rod : shape["rods"].Items())
        airframe.Hull().Append(
            Solids::Rod(shape.Point(rod["from"]), shape.Point(rod["to"]), rod["radius"].As<float>(), Swatches::Metal));
    if (const Data probe = shape["probe"]) AddProbe(airframe, shape, probe);
    if (const Data hose = shape["hose"]) AddHose(airframe, shape, hose);
}

void AddHatches(Airframe& airframe, const Shape& shape) {
    for (const Data& brake : shape["brakes"].Items()) AddAirBrake(airframe, shape, brake);
    // A door counts as paired whatever its view, so LiftPanel keeps the right half. The pivot lies
    // on the edge farthest from the centre line.
    for (const Data& door : shape["doors"].Items()) {
        const Skin panel = LiftPanel(airframe, Stencil::Read(shape, door), true);
        airframe.AddPair({Role::Door, EdgeOf(panel, AxisX), {}, panel});
    }
    if (const Data fan = shape["fan"]) AddFanLid(airframe, shape, fan);
}

} // namespace torvane
