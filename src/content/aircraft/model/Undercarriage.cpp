// Legs, wheels, their bays and doors, and the arrester hook. Each finds its own place on the belly above it.

#include "content/aircraft/model/Airframe.h"
#include "content/aircraft/model/Stencil.h"

namespace torvane {

namespace {

using Role = Piece::Role;
using Solids::Ring;
using Solids::Rod;

constexpr Color LegColour = Color::Hex(0xd9dbd8);

// The profile runs from hub to tread and back to the hub. Its centre points sit at 0.7 of the half
// width, which dishes both hubs. A ring colours the stretch that ends at it, so the last one
// carries the leg's colour for the far hub.
Skin Tyre(Vec3 centre, float radius, float width) {
    const float half = width / 2;
    const Ring outline[] = {{-0.7f * half, 0},
                            {-half, 0.52f * radius, LegColour},
                            {-half, 0.86f * radius, Swatches::Rubber},
                            {-0.5f * half, radius, Swatches::Rubber},
                            {0.5f * half, radius, Swatches::Rubber},
                            {half, 0.86f * radius, Swatches::Rubber},
                            {half, 0.52f * radius, Swatches::Rubber},
                            {0.7f * half, 0, LegColour}};
    // The spokes are picked by index from both ends of the face list, so they depend on the order
    // in which Turned emits its twelve sides.
    Skin tyre = Solids::Turned(centre, AxisX, outline, 12);
    // Spokes, without which a turning wheel looks still.
    for (std::size_t i = 0; i < 12; i += 3) tyre.Faces[i].Tone = tyre.Faces[tyre.Faces.size() - 1 - i].Tone = 0.55f;
    return tyre;
}

// One leg with its wheels, worked out on the side where x is positive and handed to AddPair. The
// constructor finds where the leg meets the hull, and Build then adds the pieces, parents first.
// The hull must be complete before a leg is constructed.
class Leg {
public:
    Leg(Airframe& airframe, const Shape& shape, const Data& leg, int gear)
        : airframe(airframe), shape(shape), leg(leg), gear(gear), radius(leg["radius"].As<float>()),
          thickness(0.035f + 0.12f * radius), twin(leg["twin"].Or(false)) {
        const auto at = leg["at"].As<Vec2>();
        // The tyre's lowest point rests on the ground: with ground at -2 and a radius of 0.4, the
        // axle is at -1.6.
        axle = shape.Point(at.x, shape["ground"].As<float>() + radius, at.y);
        // A single wheel off the centre line has its leg inboard of the tyre. For a radius of 0.4
        // the offset is 0.12 + 0.083 = 0.203, which clears the tyre's half width of 0.124.
        const float legX = twin || at.x == 0 ? at.x : at.x - 0.3f * radius - thickness;
        const auto belly = airframe.Hull().Above({leg["hinge"].Or(at.x), axle.y - radius, axle.z});
        if (!belly) leg["at"].Fail("there is no airframe above this leg");
        // Sinking the top 0.1 into the hull hides the end of the rod.
        top = belly->Point + AxisY * 0.1f;
        host = belly->Element;
        foot = {legX, axle.y, axle.z};
        // Without a `hinge` the top moves inboard with the foot and the leg stands upright. With
        // one it stays under the hinge and the leg leans.
        top.x -= leg["hinge"] ? 0 : at.x - legX;

        const auto folds = leg["folds"].Or<std::string>("forward");
        if (folds == "aft") fold = -AxisZ;
        else if (folds == "inward") fold = -AxisX;
        else if (folds == "upward") fold = AxisY;
        else if (folds != "forward") leg["folds"].Fail("expected forward, aft, inward or upward");
    }

    AircraftGeometry::Wheel Build(Role role) const {
        // A leg that folds upward only slides, so it needs no hinge frame. Strut and tyres hang
        // from this piece in turn and follow it.
        const int carrier = airframe.AddPair(
            {Role::GearPart, top, fold == AxisY ? Quat() : HingeFrame(-AxisY, fold), UpperLeg(), gear, Retraction()});
        const int strut = airframe.AddPair({role, axle, {}, LowerLeg(), carrier});
        const int axles = leg["axles"].Or(1);
        for (int i = 0; i < axles; ++i) {
            // Centres the row of axles on the leg. Two axles lie 1.15 radii before and behind it,
            // which leaves 0.3 of a radius between the tyres.
            const Vec3 hub = axle + AxisZ * (2.3f * radius * (i - (axles - 1) / 2.0f));
            airframe.AddPair({Role::Tyre, hub, HingeFrame(-AxisZ, -AxisY), Tyres(hub), strut});
        }
        if (role == Role::NoseStrut)
            airframe.Add({.Kind = Role::LandingLight, .Pivot = Knee() + AxisZ * 0.2f, .Parent = carrier});
        if (fold != AxisY && radius > 0.2f) AddBay();
        return {axle - AxisY * (radius + AircraftGeometry::WheelSag), radius};
    }

private:
    /// Where the leg stops leaning and the sliding part enters it.
    Vec3 Knee() const { return foot + AxisY * std::min(radius + 0.12f, 0.6f * (top.y - foot.y)); }
    // From the top of the leg down to the ground, so sliding up by this much brings the bottom of
    // the tyre level with the top.
    float Length() const { return top.y - axle.y + radius; }

    Piece::Motion Retraction() const {
        if (fold == AxisY) return {0, AxisY * Length(), 0.1f, 0.9f};
        // A leaning leg also shifts inboard by its lean: a top at 0.8 over an axle at 1.5 gives
        // -0.7. Keep the last two figures in step with the door in AddBay, which has to shut
        // behind the wheel.
        return {100, {std::min(0.0f, top.x - axle.x), 0.15f, 0}, 0.05f, 0.75f};
    }

    Skin UpperLeg() const {
        const Vec3 knee = Knee();
        Skin skin = Rod(top, knee, thickness, LegColour, 8);
        skin.Append(Rod(knee + AxisY * 0.08f, knee - AxisY * 0.16f, 1.12f * thickness, LegColour, 8));
        if (fold != AxisY)
            skin.Append(Rod(top + fold * (0.5f * Length()) + AxisY * 0.1f, knee, 0.5f * thickness, LegColour));
        return skin;
    }

    Skin LowerLeg() const {
        // Must equal the offset of the foot in the constructor, so that the axle of a single outer
        // wheel ends at its leg.
        const float sideways = 0.3f * radius + thickness;
        // A lone wheel on the centre line would be pierced by a straight strut. The strut stops at
        // the top of the tyre, and two mirrored arms reach the axle.
        const bool forked = axle.x == 0 && !twin;
        Skin skin =
            Rod(Knee() + AxisY * 0.05f, foot + AxisY * (forked ? radius : 0), 0.7f * thickness, Swatches::Chrome);
        skin.Append(
            Rod(axle + AxisX * (axle.x == 0 ? sideways : 0), axle - AxisX * sideways, 0.6f * thickness, LegColour));
        if (forked)
            skin.AppendPair(
                Rod(axle + Vec3(0.03f, radius + 0.1f, 0), axle + AxisX * sideways, 0.55f * thickness, LegColour));
        return skin;
    }

    Skin Tyres(Vec3 hub) const {
        const float width = 0.62f * radius;
        if (!twin) return Tyre(hub, radius, width);
        // Leaves a gap of twice the thickness between the tyres, in which the leg stands.
        const Vec3 apart = AxisX * (width / 2 + thickness);
        Skin pair = Tyre(hub + apart, radius, width);
        pair.Append(Tyre(hub - apart, radius, width));
        return pair;
    }

    /// A dark well in the skin, and a door along its edge that shuts behind the wheel.
    void AddBay() const {
        const float half = 0.12f + 0.4f * radius;
        const Vec2 near(top.x, shape.Lengthwise(top.z));
        const Vec2 far = near + Vec2(fold.x, -fold.z) * std::min(Length(), 1.5f);
        const Vec2 low = glm::min(near, far) - half, high = glm::max(near, far) + half;

        // The stencil ignores the sign of x, so this one copy already holds the wells of both
        // sides. That is why it joins the gear piece directly and not through AddPair.
        Skin well = Stencil(shape, Stencil::View::Bottom, Stencil::Box(low, high), host).Copy(airframe.Hull());
        for (Face& face : well.Faces) face.SetColour(Swatches::Dark);
        // The hull is not cut open: the dark copy hangs 0.012 below it so that the two surfaces do
        // not coincide.
        airframe.Pieces[gear].Surface.Append(
            well.Label("well", Face::Finish::Bare).Transform(PoseMatrix(AxisY * -0.012f)));

        const bool inward = fold == -AxisX;
        const float x = inward ? low.x : high.x, depth = top.x == 0 ? 1.3f * half : 1.7f * half;
        const auto sill = [&](float station) {
            const auto belly = airframe.Hull().Above(shape.Point(x, axle.y, station));
            // The cap keeps a probe that passes the belly and meets something higher from pulling
            // up a corner of the door.
            return shape.Point(x, belly ? std::min(belly->Point.y, top.y + 0.1f) : top.y, station);
        };
        // The chamfer takes a tenth off each end of the lower edge, so a sill of 2 m has a lower
        // edge of 1.6 m.
        const Vec3 front = sill(low.y), back = sill(high.y), drop(0, -depth, 0), chamfer = (back - front) * 0.1f;
        Skin door = Solids::Plate(std::array{front, back, back + drop - chamfer, front + drop + chamfer}, 0.025f,
                                  shape.Colour("lower"));
        airframe.AddPair({Role::GearPart, front, HingeFrame(-AxisY, inward ? AxisX : -AxisX), door, gear,
                          Piece::Motion{95, Vec3(0), 0.72f, 0.98f}});
    }

    Airframe& airframe;
    const Shape& shape;
    Data leg;
    int gear;
    float radius, thickness;
    bool twin;
    Vec3 top, foot, axle;
    Vec3 fold = AxisZ;
    std::string host; ///< The element that it hangs from.
};

/// Striped, and just long enough to reach the ground when lowered.
void AddHook(Airframe& airframe, const Shape& shape) {
    constexpr int Stripes = 7;
    const float ground = shape["ground"].As<float>();
    const auto belly = airframe.Hull().Above(shape.Point(0, ground, shape["hook"].As<float>()));
    if (!belly) shape["hook"].Fail("there is no airframe above the hook");
    const Vec3 pivot = belly->Point - AxisY * 0.04f;
    // Stowed, it follows the belly up towards the tail.
    const auto further = airframe.Hull().Above({0, ground, pivot.z - 2});
    // The slope of the belly over the next 2 m, in degrees. A rise of 0.3 m gives about 8.5.
    const float rise = further ? Clamp(RadToDeg * std::atan2(further->Point.y - belly->Point.y, 2.0f), 0, 12) : 0;
    // Swinging down by HookAngle from the stowed rise leaves this angle below the horizontal. At
    // 30 degrees, a pivot 1.5 m up needs a 3 m arm. HookAngle has to exceed the 12 degrees allowed
    // above, or the length loses its meaning.
    const float lowered = AircraftGeometry::HookAngle - rise, length = (pivot.y - ground) / SinDeg(lowered);
    const Vec3 arm(0, SinDeg(rise), -CosDeg(rise)), tip = pivot + arm * length;

    // Eight rings bound seven stripes. The first ring's colour goes unused, so the shank starts
    // and ends white.
    std::vector<Ring> shank;
    for (int i = 0; i <= Stripes; ++i)
        shank.push_back({length * i / Stripes, 0.05f, i % 2 ? Swatches::White : Swatches::Dark});
    Skin skin = Solids::Turned(pivot, arm, shank, 5);
    skin.Append(Rod(tip + AxisY * 0.05f, tip + Vec3(0, -0.15f, 0.1f), 0.07f, Swatches::Metal));
    const int hook = airframe.Add({Role::Hook, pivot, HingeFrame(-AxisZ, -AxisY), skin});
    airframe.Add({.Kind = Role::HookTip, .Pivot = tip, .Parent = hook});
    // This is the tip when lowered, whereas the HookTip piece sits at the stowed tip.
    airframe.Geometry.HookTip = Vec3(0, ground, pivot.z - length * CosDeg(lowered));
}

} // namespace

// Call it once the hull is complete, including fixed wings, because legs and hook probe the hull
// for their mounting points. An aircraft without `gear` gets no hook either.
void AddUndercarriage(Airframe& airframe, const Shape& shape) {
    AircraftGeometry& geometry = airframe.Geometry;
    geometry.ParkedHeight = -shape["ground"].As<float>();
    const Data legs = shape["gear"];
    if (!legs) return;

    const int gear = airframe.Add({Role::Gear});
    geometry.NoseWheel = Leg(airframe, shape, legs["nose"], gear).Build(Role::NoseStrut);
    geometry.LeftWheel = geometry.RightWheel = Leg(airframe, shape, legs["main"], gear).Build(Role::MainStrut);
    // The leg was built on the right, so the left contact point is its mirror image.
    geometry.LeftWheel.Contact.x *= -1;
    if (legs["extra"])
        geometry.ExtraWheels.push_back(Leg(airframe, shape, legs["extra"], gear).Build(Role::ExtraStrut));
    if (shape["hook"]) AddHook(airframe, shape);
}

} // namespace torvane
