// Nozzles with their glows and flames, propellers, take-off rockets and the lift fan.

#include "content/aircraft/model/Airframe.h"

namespace torvane {

namespace {

using Role = Piece::Role;
using Solids::Ring;

/// A flame lies along its own y, which points aft.
Quat FlameFrame() {
    return FromEuler({-90, 0, 0});
}

/// Nested shells of light along -z that fade towards their ends, divided by the scale that the behaviours will set.
Skin Flame(Vec3 from, float radius, float length, Vec2 scale) {
    struct Shell {
        float Radius, Length;
        Color Near, Far;
    };
    constexpr Shell Shells[] = {
        {1.0f, 1.0f, {1, 0.36f, 0.08f, 0.5f}, {0.35f, 0.3f, 1, 0}},
        {0.8f, 0.5f, {1, 0.5f, 0.12f, 0.45f}, {1, 0.3f, 0.25f, 0}},
    };
    constexpr int Diamonds = 5;
    // The mesh is built smaller or larger so that the given scale restores the size asked for: a
    // length of 5 at a scale of 1.5 is built 3.33 long. The scales passed in must therefore agree
    // with those noted in the model's header.
    radius /= scale.x;
    length /= scale.y;
    Skin flame;
    // The colour follows the distance aft of the start, measured along z alone, so it suits only
    // flames that point along -z. At `reach` the far colour is attained, whose alpha is 0.
    const auto add = [&](std::span<const Ring> outline, float reach, Color near, Color far) {
        Skin shell = Solids::Turned(from, -AxisZ, outline, 10);
        for (Face& face : shell.Faces)
            for (Face::Corner& corner : face.Corners)
                corner.Colour = Lerp(near, far, (from.z - corner.Position.z) / reach);
        flame.Append(shell);
    };
    for (const Shell& shell : Shells) {
        const float r = radius * shell.Radius, l = length * shell.Length;
        add(std::array<Ring, 4>{{{0, r}, {0.2f * l, 1.05f * r}, {0.6f * l, 0.75f * r}, {l, 0.2f * r}}}, l, shell.Near,
            shell.Far);
    }
    for (int i = 0; i < Diamonds; ++i) {
        // The spindles lie end to end. Their centres run from 0.084 to 0.644 of the length, while
        // their widest radius falls from 0.55 to 0.31 of the flame's.
        const float pitch = 0.14f * length, at = (i + 0.6f) * pitch;
        add(std::array<Ring, 3>{{{at - pitch / 2, 0}, {at, radius * (0.55f - 0.06f * i)}, {at + pitch / 2, 0}}},
            0.85f * length, {1, 0.7f, 0.35f, 0.34f}, {1, 0.5f, 0.4f, 0});
    }
    return flame;
}

/// Brightest in the middle.
Skin GlowDisc(Vec3 centre, float radius, float heat) {
    Skin disc = Solids::Turned(centre, -AxisZ, std::array<Ring, 3>{{{0, radius}, {0, 0.5f * radius}, {0, 0}}}, 12);
    for (Face& face : disc.Faces)
        for (Face::Corner& corner : face.Corners)
            corner.Colour =
                Lerp(Color{1, 0.8f, 0.45f}, Color{0.55f, 0.12f, 0.02f}, Distance(corner.Position, centre) / radius) *
                heat;
    return disc;
}

void AddNozzle(Airframe& airframe, const Shape& shape, const Data& nozzle) {
    const Vec3 at = shape.Point(nozzle["at"]);
    const float radius = nozzle["radius"].As<float>(), length = nozzle["length"].As<float>();
    const bool dry = nozzle["dry"].Or(false), flat = nozzle["flat"].Or(false), swivels = nozzle["swivels"].Or(false);
    // The recess in the mouth is 0.4 of the length, but at most 0.5 deep: a length of 1 puts its
    // floor at 0.6, a length of 2 at 1.5.
    const float mouth = radius * 0.8f, floor = std::max(0.6f * length, length - 0.5f);

    // Each ring is a distance aft and a radius. The outline runs aft along the outside to the
    // mouth, then turns back inside it and closes at the floor.
    std::vector<Ring> outline{{0, radius},
                              {0.35f * length, radius, Swatches::Metal},
                              {length, mouth, Swatches::Metal * 0.68f},
                              {floor, 0.9f * mouth, Swatches::Dark},
                              {floor, 0, Swatches::Cavity}};
    if (swivels)
        outline.insert(outline.begin(), {{-0.8f * radius, 0}, {-0.55f * radius, 0.75f * radius, Swatches::Metal}});
    // The two rings inserted in front have moved the former first ring to index 2, so this has to
    // come after the insertion.
    if (swivels) outline[2].Colour = Swatches::Metal;
    Skin metal = Solids::Turned(at, -AxisZ, outline, 16);
    for (std::size_t petal = 0; petal < metal.Faces.size(); petal += 2) metal.Faces[petal].Tone = 0.86f;
    // Sits 0.03 aft of the floor, which would otherwise coincide with it.
    Skin glow = GlowDisc(at - AxisZ * (floor + 0.03f), 0.88f * mouth, dry ? 0.3f : 1);
    if (flat) {
        const auto flatten = [&](Vec3 point) {
            Vec2 offset(point - at);
            const float aft = (at.z - point.z) / length;
            // Makes a circle square: at 45 degrees (0.71, 0.71) grows to (1, 1), while a point on
            // either axis stays. The lower limit prevents a division by zero at the centre.
            offset *= Length(offset) / std::max({std::abs(offset.x), std::abs(offset.y), 1e-4f});
            // From front to mouth the width factor grows from 1 to 1.2 and the height factor falls
            // from 0.8 to 0.45. The last term draws the sides forward, so the middle of the mouth
            // lies furthest aft.
            return Vec3(at.x + offset.x * (1 + 0.2f * aft), at.y + offset.y * (0.8f - 0.35f * aft),
                        point.z + 0.6f * Square(aft) * std::abs(offset.x));
        };
        metal.Deform(flatten);
        glow.Deform(flatten);
    }

    // Index 0 is the hull. On a swivelling nozzle the glow and the flame hang on the nozzle
    // instead and turn with it; their left twins go to the left nozzle.
    int carrier = 0;
    if (swivels) carrier = airframe.AddPair({Role::SwivelNozzle, at, HingeFrame(-AxisZ, -AxisY), metal});
    else if (at.x > 0) airframe.Hull().AppendPair(metal);
    else airframe.Hull().Append(metal);

    const Vec3 exit = at - AxisZ * length;
    airframe.AddPair({Role::Glow, exit, {}, glow, carrier});
    if (!dry)
        airframe.AddPair({Role::Flame, exit, FlameFrame(),
                          Flame(exit + AxisZ * 0.1f, 0.92f * mouth, 10 * radius, {1.6f, 1.5f}), carrier});
}

/// Twisted blades around +z at the origin.
Skin Blades(int count, float radius, float width, Color colour, Color tipColour) {
    // The shift along z pitches the blade by the same 24 degrees or so from root to tip.
    const auto edge = [&](float along, float across) {
        return Vec3(across * width, along * radius, across * width * 0.45f);
    };
    Skin blade;
    blade.AddFlat(std::array{edge(0.08f, -0.25f), edge(0.4f, -0.5f), edge(0.9f, -0.42f), edge(0.9f, 0.42f),
                             edge(0.4f, 0.5f), edge(0.08f, 0.25f)},
                  AxisZ, colour);
    blade.AddFlat(std::array{edge(0.9f, -0.42f), edge(1, -0.25f), edge(1, 0.25f), edge(0.9f, 0.42f)}, AxisZ, tipColour);
    blade = blade.TwoSided(colour);
    Skin blades;
    // The transform changes the blade itself, so the turns add up: four blades are copied at 90,
    // 180, 270 and 360 degrees.
    for (int i = 0; i < count; ++i)
        blades.Append(blade.Transform(PoseMatrix(Vec3(0), AngleAxis(360.0f / count, AxisZ))));
    return blades;
}

void AddPropeller(Airframe& airframe, const Shape& shape, const Data& propeller) {
    const Vec3 hub = shape.Point(propeller["at"]);
    const float radius = propeller["radius"].As<float>();
    Skin skin = Blades(propeller["blades"].As<int>(), radius, 0.36f, Swatches::Dark, shape.Colour("accent"));
    // The blades were made at the origin, but a piece's skin has to be in the aircraft's axes.
    skin.Transform(PoseMatrix(hub));
    const Ring spinner[] = {
        {-0.25f, 0.34f}, {0.2f, 0.3f, Swatches::Dark}, {0.5f, 0.17f, Swatches::Dark}, {0.65f, 0, Swatches::Dark}};
    skin.Append(Solids::Turned(hub, AxisZ, spinner, 10));
    const int index = airframe.AddPair({Role::Propeller, hub, {}, skin});

    const Ring blur[] = {{0, radius},
                         {0, 0.92f * radius, shape.Colour("accent").WithAlpha(0.2f)},
                         {0, 0, Swatches::Dark.WithAlpha(0.16f)}};
    // Hangs on the propeller, yet is a piece with its own role, so it can show by itself and
    // merged skins leave it out.
    airframe.AddPair({Role::PropellerDisc, hub, {}, Solids::Turned(hub, AxisZ, blur, 28), index});
}

void AddRocket(Airframe& airframe, Vec3 at) {
    // The bottle slants outwards and down while its flame runs straight aft. The offset is about
    // 1.11 long, so the outline of 1.1 ends almost exactly at the exit.
    const Vec3 exit = at + Vec3(0.1f, -0.1f, -1.1f);
    const Ring bottle[] = {
        {0, 0}, {0.15f, 0.14f, Swatches::White}, {0.9f, 0.14f, Swatches::White}, {1.1f, 0.07f, Swatches::Dark}};
    airframe.Hull().AppendPair(Solids::Turned(at, exit - at, bottle, 6));
    airframe.AddPair({Role::RocketFlame, exit, FlameFrame(), Flame(exit, 0.24f, 5, {0.11f, 1})});
}

} // namespace

void AddEngines(Airframe& airframe, const Shape& shape) {
    for (const Data& nozzle : shape["nozzles"].Items()) AddNozzle(airframe, shape, nozzle);
    for (const Data& propeller : shape["propellers"].Items()) AddPropeller(airframe, shape, propeller);
    for (const Data& rocket : shape["rockets"].Items()) AddRocket(airframe, shape.Point(rocket));

    if (const Data fan = shape["fan"]) {
        const Vec3 hub = shape.Point(fan["at"]);
        Skin rotor = Blades(12, fan["radius"].As<float>(), 0.14f, Swatches::Metal, Swatches::Dark);
        // The turn takes the blades' axis from +z to +y. The frame stays unturned, so the fan
        // spins about its own y.
        airframe.Add({Role::Fan, hub, {}, rotor.Transform(PoseMatrix(hub, FromEuler({-90, 0, 0})))});
    }

    std::vector<Vec3>& exhausts = airframe.Geometry.Exhausts;
    // Left twins are already in the list, so both sides are counted. The glow stands for a nozzle
    // because a dry one has no flame; a propeller's exhaust is set 6 behind its hub.
    for (const Piece& piece : airframe.Pieces) {
        if (piece.Kind == Role::Glow) exhausts.push_back(piece.Pivot);
        if (piece.Kind == Role::Propeller) exhausts.push_back(piece.Pivot - AxisZ * 6.0f);
    }
    // Orders them from left to right. A pair is added right side first, so 0.5 and -0.5 become
    // -0.5 and 0.5; those with equal x keep their order.
    std::ranges::stable_sort(exhausts, {}, [](Vec3 exhaust) { return exhaust.x; });
}

} // namespace torvane
