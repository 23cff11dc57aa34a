#include "content/airports/BuildingKit.h"

#include "airports/KAirportDesignerBuilding.h"
#include "content/environment/Lamps.h"
#include "engine/core/Noise.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/scene/Scene.h"

#include <array>
#include <fmt/format.h>
#include <functional>
#include <span>

namespace torvane {
namespace {

constexpr float Storey = KAirportDesignerBuilding::FLOOR_HEIGHT;
constexpr float WindowWidth = 3; ///< Metres of facade to one window of the window picture.
constexpr int WindowsAcross = 8; ///< Windows side by side in the picture, each lit or dark at night.

/// Which band of the window picture a face shows: none, a storey of offices, some of whose windows are lit at night, or
/// a tower's cab, lit all round.
enum class Glazing { None, Offices, Cab };

/// Where a face of the given glazing shows the picture, `v` from its foot (0) to its top (1).
Vec2 FacadeUv(Glazing glazing, float u, float v) {
    if (glazing == Glazing::None) return {0.01f, 0.02f}; // A corner of plain wall.
    return {u / WindowsAcross, 0.5f * v + (glazing == Glazing::Cab ? 0.5f : 0.0f)};
}
constexpr float BuildingReach = 9000;

/// A box of a footprint, seen from above: its corner nearest the origin, its size, and how it is turned.
struct Block {
    Vec2 Min, Size;
    float Turn = 0;
    Vec2 Pivot;
};

std::vector<Block> FootprintOf(std::string_view name) {
    const auto box = [](float x0, float z0, float x1, float z1) { return Block{{x0, z0}, {x1 - x0, z1 - z0}}; };
    if (name == "ret" || name == "stond") return {box(-40, 0, 0, 80)};
    if (name == "l") return {box(-20, 0, 0, 60), box(-40, 60, 0, 80)};
    if (name == "pass") return {box(-40, 0, 0, 10)};
    if (name == "s") return {box(-40, 0, 0, 10), box(-40, 70, 0, 80), box(-20, 10, 0, 50), box(-40, 30, -20, 70)};
    if (name == "c") return {box(-40, 0, 0, 20), box(-40, 60, 0, 80), box(-20, 20, 0, 60)};
    if (name == "i") return {box(-40, 0, 0, 20), box(-40, 60, 0, 80), box(-30, 20, -10, 60)};
    if (name == "esa") {
        Block wing = box(-40, 0, 0, 69.2f);
        return {wing, {wing.Min, wing.Size, 60, {-40, 0}}, {wing.Min, wing.Size, 120, {-59.89f, 34.47f}}};
    }
    return {};
}

/// The shades of one variant of a storey.
struct Finish {
    Color Wall, Glass;
    float Glazing; ///< Of the facade's height, 0 to 1.
};

Finish FinishOf(int variant) {
    static constexpr Color Walls[] = {Color::Hex(0xD8D4CA), Color::Hex(0xB9BDC2), Color::Hex(0xE8E2D0),
                                      Color::Hex(0x9FA4A8), Color::Hex(0xCFC6B4), Color::Hex(0xE0E2E4),
                                      Color::Hex(0xA8A294), Color::Hex(0xC4CCD2), Color::Hex(0xDCD0BE)};
    static constexpr Color Glass[] = {Color::Hex(0x36506A), Color::Hex(0x2E3E4C), Color::Hex(0x4A6C80),
                                      Color::Hex(0x30464E), Color::Hex(0x405868), Color::Hex(0x263848)};
    const int i = std::max(variant - 1, 0);
    return {Walls[i % 9], Glass[i % 6], 0.35f + 0.07f * float(i % 7)};
}

/// A roof's covering, which the variant chooses: white or pale membranes, and bare metal. All are lighter than the
/// apron's concrete, so that from the air a terminal stands out from the ground around it.
Color RoofOf(int variant) {
    static constexpr Color Roofs[] = {Color::Hex(0xDADCDD), Color::Hex(0xBEC3C8), Color::Hex(0xCFCAC0),
                                      Color::Hex(0xA4ABB2), Color::Hex(0xE6E4DE), Color::Hex(0xB6BBB0)};
    return Roofs[variant % 6] * (0.94f + 0.03f * float(variant % 3));
}

Mat4 Place(const Block& block) {
    return PoseMatrix(Vec3(block.Pivot.x, 0, block.Pivot.y), AngleAxis(block.Turn, AxisY));
}

/// A box's four walls with the window picture, a repeat every few metres, and its top.
/// `start` is the window of the picture at the first corner.
void AddBox(Mesh& mesh, const Mat4& frame, Vec3 min, Vec3 max, Color wall, Glazing glazing, Color top,
            float start = 0) {
    const Vec3 corners[4] = {{min.x, 0, min.z}, {max.x, 0, min.z}, {max.x, 0, max.z}, {min.x, 0, max.z}};
    const auto at = [&](Vec3 p) { return Vec3(frame * Vec4(p, 1)); };
    for (int i = 0; i < 4; ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % 4];
        const float end = start + Distance(a, b) / WindowWidth;
        const auto first = std::uint32_t(mesh.Positions.size());
        for (const auto& [p, uv] : {std::pair(Vec3(a.x, min.y, a.z), Vec2(start, 0)),
                                    {Vec3(b.x, min.y, b.z), {end, 0}},
                                    {Vec3(b.x, max.y, b.z), {end, 1}},
                                    {Vec3(a.x, max.y, a.z), {start, 1}}}) {
            mesh.Positions.push_back(at(p));
            mesh.Uvs.push_back(FacadeUv(glazing, uv.x, uv.y));
            mesh.Colors.push_back(wall);
        }
        mesh.AddQuad(first + 3, first + 2, first + 1, first);
    }
    const auto first = std::uint32_t(mesh.Positions.size());
    for (const Vec3 corner : corners) {
        mesh.Positions.push_back(at({corner.x, max.y, corner.z}));
        mesh.Uvs.push_back(FacadeUv(Glazing::None, 0, 0));
        mesh.Colors.push_back(top);
    }
    // The corners run anticlockwise seen from above, so the top takes them backwards to face the sky.
    mesh.AddQuad(first + 3, first + 2, first + 1, first);
}

/// The window picture: a storey of offices below, a row of windows each lit at night or not, and a tower's cab above,
/// all of whose panes are lit. The shader lights what is under a pane where its alpha is below 1.
const std::shared_ptr<Texture>& FacadeTexture() {
    static const auto texture = PaintTexture(256, [](Vec2 uv) {
        const float u = uv.x * WindowsAcross, v = std::fmod(uv.y * 2, 1.0f);
        const float across = std::fmod(u, 1.0f);
        const bool pane = across > 0.08f && across < 0.92f && v > 0.25f && v < 0.88f;
        if (!pane) return Color::Grey(0.95f + 0.05f * Noise::Hash(int(uv.x * 128), int(uv.y * 128), 3));
        // Alpha: the share of the night's light that a pane keeps out, some rooms lit more brightly than others.
        constexpr float Dark = 0.9f, Dimmest = 0.35f;
        constexpr float LitShare = 0.6f; // Of the offices' windows.
        const float draw = Noise::Hash(int(u), 0, 8);
        const bool cab = uv.y >= 0.5f, lit = cab || draw < LitShare;
        return Color(0.32f, 0.38f, 0.44f, cab ? 0 : lit ? Dimmest * draw / LitShare : Dark);
    });
    return texture;
}

std::shared_ptr<Material> BuildingMaterial() {
    static const auto material = [] {
        auto surface = Material::Lit({}, 0.15f);
        surface->MainTexture = FacadeTexture();
        // Brighter than white where a pane is wholly lit, so that a storey's few lit windows still glow from a final.
        constexpr float Glare = 1.3f;
        surface->Set("NightEmission", Color::Hex(0xFFD89A) * Glare);
        return surface;
    }();
    return material;
}

/// Paint on the apron, drawn in front of it as its taxi lines are: a few centimetres above the paving would not do, for
/// the paving itself is drawn nearer the eye than it lies, so that it covers the levelled field.
std::shared_ptr<Material> ApronPaintMaterial() {
    static const auto material = [] {
        constexpr int OverThePaving = 3;
        auto paint = Material::Lit();
        paint->DepthOffset = OverThePaving;
        paint->DepthWrite = false;
        paint->Queue = RenderQueue::Decal;
        return paint;
    }();
    return material;
}

void Show(SceneObject& object, Mesh mesh, const std::shared_ptr<Material>& material) {
    mesh.RecalculateNormals();
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), Graphics::IsAvailable() ? material : nullptr);
    renderer.MaxDistance = BuildingReach;
}

void Show(SceneObject& object, Mesh mesh) {
    Show(object, std::move(mesh), BuildingMaterial());
}

/// The stands along a terminal's face on the apron, at x = 0 of its block: one every 40 m of face.
constexpr float StandPitch = 40;

/// Builds the faces of one parked aircraft, each turned to face outwards, in the building's plain wall colour.
struct Hull {
    Mesh& Into;

    std::uint32_t Corner(Vec3 at, Color color) const {
        return Into.AddVertex(at, AxisY, FacadeUv(Glazing::None, 0, 0), color);
    }
    /// A triangle of corners already laid, facing `outward`.
    void Facing(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) const {
        const std::vector<Vec3>& at = Into.Positions;
        if (Dot(Cross(at[b] - at[a], at[c] - at[a]), outward) >= 0) Into.AddTriangle(a, b, c);
        else Into.AddTriangle(a, c, b);
    }
    /// A flat face of four corners in turn, with corners of its own so that it keeps its edges.
    void Face(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec3 outward) const {
        const std::uint32_t i = Corner(a, color), j = Corner(b, color), k = Corner(c, color), l = Corner(d, color);
        Facing(i, j, k, outward);
        Facing(i, k, l, outward);
    }
    /// A wing, fin or tailplane: the outline of its middle plane, root and tip, and its thickness at each of those four
    /// corners across `up`.
    void Slab(const std::array<Vec3, 4>& outline, const std::array<float, 4>& thickness, Vec3 up, Color color) const {
        std::array<Vec3, 4> top, bottom;
        Vec3 middle(0);
        for (int i = 0; i < 4; ++i) {
            top[i] = outline[i] + up * (thickness[i] / 2);
            bottom[i] = outline[i] - up * (thickness[i] / 2);
            middle += outline[i] / 4.0f;
        }
        Face(top[0], top[1], top[2], top[3], color, up);
        Face(bottom[0], bottom[1], bottom[2], bottom[3], color * 0.9f, -up);
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            Face(top[i], top[j], bottom[j], bottom[i], color, (outline[i] + outline[j]) / 2.0f - middle);
        }
    }
    /// A body of revolution along x: rings of `sides` corners, each at (x, height of its axis, radius), which the
    /// normals smooth over; the first and last are closed. Below the middle the skin takes the belly's colour.
    void Body(std::span<const Vec3> rings, int sides, Color skin, Color belly, float z = 0) const {
        const auto first = std::uint32_t(Into.Positions.size());
        for (const Vec3 ring : rings)
            for (int k = 0; k < sides; ++k) {
                const float angle = 360.0f * (float(k) + 0.5f) / float(sides);
                const float up = CosDeg(angle);
                Corner({ring.x, ring.y + ring.z * up, z + ring.z * SinDeg(angle)}, up < -0.2f ? belly : skin);
            }
        const auto at = [&](std::size_t ring, int k) {
            return first + std::uint32_t(ring * std::size_t(sides) + std::size_t((k + sides) % sides));
        };
        for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring)
            for (int k = 0; k < sides; ++k) {
                const Vec3 axis(rings[ring].x, rings[ring].y, z);
                const Vec3 out = Into.Positions[at(ring, k)] - axis;
                Facing(at(ring, k), at(ring + 1, k), at(ring + 1, k + 1), out);
                Facing(at(ring, k), at(ring + 1, k + 1), at(ring, k + 1), out);
            }
        for (const std::size_t ring : {std::size_t(0), rings.size() - 1}) {
            const Vec3 end(rings[ring].x, rings[ring].y, z);
            const Vec3 outward = AxisX * (ring == 0 ? -1.0f : 1.0f);
            const std::uint32_t hub = Corner(end + outward * 0.01f, skin);
            for (int k = 0; k < sides; ++k) Facing(hub, at(ring, k), at(ring, k + 1), outward);
        }
    }
};

/// An airliner parked nose in, its nose at the origin and its tail along +x, in some 300 triangles: a fuselage of
/// eight sides with its windows, low swept wings with an engine under each, the fin and the tailplane, and its gear.
/// `seed` chooses one of two lengths and the colour of the tail, the airline's.
Mesh Airliner(int seed) {
    constexpr Color Skin = Color::Hex(0xF0F1F2), Belly = Color::Hex(0xB4BAC0), Windows = Color::Hex(0x28323E),
                    Metal = Color::Hex(0x9AA1A8), Inlet = Color::Hex(0x3A3F45), Tyre = Color::Hex(0x2A2A2C);
    static constexpr Color Airlines[] = {Color::Hex(0x1F4E8C), Color::Hex(0xC4202A), Color::Hex(0x2E7D4F),
                                         Color::Hex(0xF0F1F2), Color::Hex(0x5E2A78), Color::Hex(0xE0861C),
                                         Color::Hex(0x0E7C86), Color::Hex(0x22304A)};
    const float length = Noise::Hash(seed, 0, 11) < 0.5f ? 38 : 44;
    const Color tail = Airlines[int(Noise::Hash(seed, 0, 12) * 8) % 8];
    constexpr float Axis = 3.6f, Radius = 2; // metres: the fuselage's axis above the apron, and its half width
    Mesh mesh;
    const Hull hull{mesh};

    const Vec3 fuselage[] = {{0, Axis - 0.7f, 0.15f},
                             {0.9f, Axis - 0.45f, 0.95f},
                             {2.4f, Axis - 0.15f, 1.6f},
                             {4.8f, Axis, Radius},
                             {length - 11, Axis, Radius},
                             {length - 5.5f, Axis + 0.55f, 1.3f},
                             {length - 1.5f, Axis + 1.1f, 0.5f},
                             {length, Axis + 1.25f, 0.15f}};
    hull.Body(fuselage, 8, Skin, Belly);
    for (const float side : {-1.0f, 1.0f}) {
        // The row of cabin windows on the flat of the fuselage's side, and the flight deck's.
        const float out = side * (Radius * CosDeg(22.5f) + 0.03f);
        hull.Face({5, Axis + 0.35f, out}, {length - 12, Axis + 0.35f, out}, {length - 12, Axis + 0.75f, out},
                  {5, Axis + 0.75f, out}, Windows, AxisZ * side);
        hull.Face({1.7f, Axis + 0.25f, side * 1.45f}, {2.9f, Axis + 0.25f, side * 1.72f},
                  {2.9f, Axis + 0.85f, side * 1.6f}, {1.9f, Axis + 0.7f, side * 1.3f}, Windows, AxisZ * side);
    }

    // Wings swept 27° with 5° of dihedral, and an engine under each.
    const float root = length * 0.37f, chord = 6.4f, span = 17, sweep = std::tan(27 * DegToRad),
                rise = std::tan(5 * DegToRad);
    const float wingY = Axis - 1.1f;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 rootLead(root, wingY, side * 1.5f), tipLead(root + span * sweep, wingY + span * rise, side * span);
        hull.Slab({rootLead, rootLead + AxisX * chord, tipLead + AxisX * 1.6f, tipLead}, {0.8f, 0.8f, 0.25f, 0.25f},
                  AxisY, Metal);
        const float at = 5.8f;
        const float lead = root + (at - 1.5f) * sweep, y = wingY + at * rise - 1.2f;
        const Vec3 engine[] = {
            {lead - 2.6f, y, 0.85f}, {lead - 2.2f, y, 0.95f}, {lead + 1, y, 0.9f}, {lead + 1.6f, y + 0.1f, 0.45f}};
        hull.Body(engine, 8, Skin, Metal, side * at);
        hull.Face({lead - 2.62f, y - 0.7f, side * at - 0.7f}, {lead - 2.62f, y - 0.7f, side * at + 0.7f},
                  {lead - 2.62f, y + 0.7f, side * at + 0.7f}, {lead - 2.62f, y + 0.7f, side * at - 0.7f}, Inlet,
                  -AxisX);
    }
    // The fin in the airline's colour, and the tailplane.
    const float finRoot = length - 8.5f, finTop = Axis + 1.2f + 6.4f;
    hull.Slab({Vec3(finRoot, Axis + 1.2f, 0),
               {length - 1, Axis + 1.4f, 0},
               {length + 0.4f, finTop, 0},
               {finRoot + 5.2f, finTop, 0}},
              {0.4f, 0.2f, 0.15f, 0.2f}, AxisZ, tail);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 lead(length - 6.8f, Axis + 0.7f, side * 0.9f), tip(length - 2.6f, Axis + 1.2f, side * 6.4f);
        hull.Slab({lead, lead + AxisX * 4.2f, tip + AxisX * 1.4f, tip}, {0.35f, 0.35f, 0.12f, 0.12f}, AxisY, Metal);
    }
    // The gear: a nose leg under the flight deck and two legs under the wings, each on its wheels.
    const auto leg = [&](float x, float z, float wheels) {
        AddBox(mesh, Mat4(1), {x - 0.15f, 0.5f, z - 0.15f}, {x + 0.15f, Axis - 1.2f, z + 0.15f}, Metal, Glazing::None,
               Metal);
        AddBox(mesh, Mat4(1), {x - 0.55f, 0, z - wheels / 2}, {x + 0.55f, 1.1f, z + wheels / 2}, Tyre, Glazing::None,
               Tyre);
    };
    leg(3.4f, 0, 0.6f);
    for (const float side : {-1.0f, 1.0f}) leg(root + chord * 0.7f, side * 2.9f, 1.1f);
    return mesh;
}

/// A terminal's storey, and the paint of its stands on the apron.
struct Part {
    Mesh Body, Paint;
    std::vector<Vec3> Lamps; ///< Floodlights over the apron, lit at night.
};

/// A passenger bridge from the face out to an aircraft's door at a stand, on its column and wheels, and the stand's
/// paint on the apron: the lead-in line that a pilot follows and the bar to stop at.
void AddGate(Part& part, const Mat4& frame, float z) {
    constexpr Color Skin = Color::Hex(0xC9CDD0), Dark = Color::Hex(0x4A4F55), Glass = Color::Hex(0x3A4E60),
                    Lead = Color::Hex(0xE2B632), Stop = Color::Hex(0xE8E8E4);
    constexpr float Floor = 3.0f, Roof = 5.6f;
    const auto box = [&](Vec3 min, Vec3 max, Color color) {
        AddBox(part.Body, frame, min, max, color, Glazing::None, color);
    };
    const auto paint = [&](Vec3 min, Vec3 max, Color color) {
        AddBox(part.Paint, frame, min, max, color, Glazing::None, color);
    };
    box({0, Floor, z - 1.6f}, {6, Roof + 0.2f, z + 1.6f}, Skin);            // The fixed link.
    box({6, 0, z - 2}, {9.5f, Roof + 0.4f, z + 2}, Skin * 0.92f);           // The rotunda on its post.
    box({9.5f, Floor + 0.2f, z - 1.3f}, {24, Roof - 0.2f, z + 1.3f}, Skin); // The tunnel.
    box({19.5f, 0, z - 0.4f}, {20.5f, Floor + 0.2f, z + 0.4f}, Dark);       // Its column...
    box({19, 0, z - 1.8f}, {21, 0.9f, z + 1.8f}, Dark);                     // ...on its wheels.
    box({24, Floor - 0.2f, z - 1.8f}, {27, Roof, z + 1.8f}, Glass);         // The cab at the door.
    constexpr float Paint = 0.12f;                                          // Metres above the apron.
    // Metres, half a line's width: twice the real paint's, which would break into dots from the circuit.
    constexpr float Line = 0.3f;
    paint({27, 0, z - Line}, {85, Paint, z + Line}, Lead);
    paint({31, 0, z - 2.5f}, {32, Paint, z + 2.5f}, Stop);
    for (const float side : {-1.0f, 1.0f})
        paint({27, 0, z + side * (StandPitch / 2 - Line) - Line},
              {80, Paint, z + side * (StandPitch / 2 - Line) + Line}, Lead * 0.85f);
}

/// Each stand along the blocks of a footprint whose face lies on the apron, turned ones left out: the block's frame
/// and the stand's middle along the face.
void ForEachStand(std::string_view footprint, const std::function<void(const Mat4&, float)>& stand) {
    for (const Block& block : FootprintOf(footprint)) {
        if (block.Turn != 0 || block.Min.x + block.Size.x < 0 || block.Size.y < StandPitch * 0.75f) continue;
        const int stands = std::max(1, int(block.Size.y / StandPitch));
        const float pitch = block.Size.y / float(stands);
        for (int k = 0; k < stands; ++k) stand(Place(block), block.Min.y + pitch * (float(k) + 0.5f));
    }
}

/// A mast that floodlights the apron from against the face, beside the stand at `z`, on the side away from the
/// block's first stand.
void AddFloodlight(Part& part, const Mat4& frame, float z) {
    constexpr Color Steel = Color::Hex(0x8E9499);
    constexpr float Out = 3, Height = 24, Head = 1.6f;
    const float at = z + StandPitch / 2;
    AddBox(part.Body, frame, {Out - 0.3f, 0, at - 0.3f}, {Out + 0.3f, Height, at + 0.3f}, Steel, Glazing::None, Steel);
    AddBox(part.Body, frame, {Out - 0.5f, Height, at - Head}, {Out + 0.5f, Height + 0.8f, at + Head}, Steel,
           Glazing::None, Steel);
    for (const float side : {-1.0f, 1.0f})
        part.Lamps.emplace_back(frame * Vec4(Out + 0.6f, Height + 0.2f, at + side * Head * 0.6f, 1));
}

void AddGates(Part& part, std::string_view footprint) {
    ForEachStand(footprint, [&](const Mat4& frame, float z) {
        AddGate(part, frame, z);
        AddFloodlight(part, frame, z);
    });
}

/// One set of the airliners at a footprint's gates: most stands are taken, each aircraft's nose just clear of the
/// bridge's cab. Empty where the footprint has no gates.
Mesh Parked(std::string_view footprint, int set) {
    constexpr float Taken = 0.75f, NoseClear = 28;
    Mesh mesh;
    int gate = 0;
    ForEachStand(footprint, [&](const Mat4& frame, float z) {
        const int seed = set * 16 + gate++;
        if (Noise::Hash(seed, 0, 13) < Taken) mesh.Append(Airliner(seed), frame * PoseMatrix(Vec3(NoseClear, 0, z)));
    });
    return mesh;
}

Part StoreyPart(std::string_view kind, std::string_view footprint, int variant, bool gates) {
    Part part;
    Mesh& mesh = part.Body;
    const Finish finish = FinishOf(variant);
    const Color roof = RoofOf(variant);
    for (const Block& block : FootprintOf(footprint)) {
        const Mat4 frame = Place(block);
        const Vec3 min(block.Min.x, 0, block.Min.y), max(block.Min.x + block.Size.x, 0, block.Min.y + block.Size.y);
        if (kind == "gfloor" || kind == "floor") {
            const float sill = kind == "gfloor" ? 0.2f : 1 - finish.Glazing;
            AddBox(mesh, frame, min, max + AxisY * (Storey * sill), finish.Wall, Glazing::None, finish.Wall);
            // Each variant starts a few windows further along the picture, so that storeys are lit unlike each other.
            constexpr float VariantShift = 3;
            AddBox(mesh, frame, min + AxisY * (Storey * sill), max + AxisY * Storey, finish.Wall * Color::Grey(1),
                   Glazing::Offices, finish.Wall, VariantShift * float(variant));
        } else if (kind == "cap") {
            AddBox(mesh, frame, min - Vec3(0.6f, 0, 0.6f), max + Vec3(0.6f, 0.45f * float(variant), 0.6f), finish.Wall,
                   Glazing::None, roof);
        } else {
            // A roof: a slab with a parapet, and plant on it that the variant chooses.
            AddBox(mesh, frame, min - Vec3(0.3f, 0, 0.3f), max + Vec3(0.3f, 0.9f, 0.3f), finish.Wall, Glazing::None,
                   roof);
            const int units = 1 + variant % 5;
            for (int unit = 0; unit < units; ++unit) {
                const Vec2 size(3 + 4 * Noise::Hash(variant, unit, 1), 3 + 5 * Noise::Hash(variant, unit, 2));
                const Vec2 room = glm::max(block.Size - size - 4.0f, Vec2(0));
                const Vec2 corner =
                    block.Min + 2.0f + room * Vec2(Noise::Hash(variant, unit, 3), Noise::Hash(variant, unit, 4));
                const float height = 1.5f + 2.5f * Noise::Hash(variant, unit, 5);
                AddBox(mesh, frame, Vec3(corner.x, 0.9f, corner.y),
                       Vec3(corner.x + size.x, 0.9f + height, corner.y + size.y), Color::Hex(0xA7AAAC), Glazing::None,
                       Color::Hex(0x9A9C9E));
            }
            // Every third variant lights its halls from a glazed ridge along the block's length.
            if (variant % 3 == 0) {
                constexpr Color Skylight = Color::Hex(0x3C5262);
                constexpr float Width = 4, Rise = 1.2f, Ends = 4;
                const bool alongZ = block.Size.y >= block.Size.x;
                const Vec2 centre = block.Min + block.Size / 2.0f;
                const Vec2 half =
                    alongZ ? Vec2(Width / 2, block.Size.y / 2 - Ends) : Vec2(block.Size.x / 2 - Ends, Width / 2);
                AddBox(mesh, frame, Vec3(centre.x - half.x, 0.9f, centre.y - half.y),
                       Vec3(centre.x + half.x, 0.9f + Rise, centre.y + half.y), Skylight, Glazing::None, Skylight);
            }
        }
    }
    if (gates && kind == "gfloor") AddGates(part, footprint);
    return part;
}

void ShowPart(SceneObject& object, Part part) {
    Show(object, std::move(part.Body));
    if (!part.Paint.Positions.empty()) Show(object.AddChild("StandPaint"), std::move(part.Paint), ApronPaintMaterial());
    if (part.Lamps.empty() || !Graphics::IsAvailable()) return;
    constexpr int ApronLightQuality = 1; // Not a lamp that a pilot steers by.
    constexpr float LampSize = 3;
    Halo& lamps = AddNightLamps(object, "Floodlights", ApronLightQuality);
    for (const Vec3 lamp : part.Lamps) lamps.AddLamp(lamp, LampColors::White, LampSize);
}

void RegisterTerminalParts() {
    for (const std::string_view type : KAirportDesignerBuilding::building_types)
        for (const std::string_view footprint : KAirportDesignerBuilding::Footprints) {
            const auto add = [&](std::string_view kind, int variants) {
                for (int variant = 1; variant <= variants; ++variant)
                    Scene::RegisterTemplate(fmt::format("kworld/buildings/{}/{}_{}_{}", type, kind, footprint, variant),
                                            [kind = std::string(kind), footprint = std::string(footprint), variant,
                                             gates = type == "hub"](SceneObject& object) {
                                                ShowPart(object, StoreyPart(kind, footprint, variant, gates));
                                            });
            };
            add("gfloor", KAirportDesignerBuilding::FloorVariants);
            add("floor", KAirportDesignerBuilding::FloorVariants);
            add("cap", KAirportDesignerBuilding::CapVariants);
            add("roof", KAirportDesignerBuilding::RoofCount);
        }
    for (const std::string_view footprint : KAirportDesignerBuilding::Footprints) {
        int stands = 0;
        ForEachStand(footprint, [&](const Mat4&, float) { ++stands; });
        if (stands == 0) continue;
        for (int set = 0; set < KAirportDesignerBuilding::ParkedSets; ++set)
            Scene::RegisterTemplate(fmt::format("kworld/buildings/hub/parked_{}_{}", footprint, set),
                                    [footprint = std::string(footprint), set](SceneObject& object) {
                                        object.Name = "Parked";
                                        Show(object, Parked(footprint, set));
                                    });
    }
}

/// A prism of `sides` sides round the vertical axis, narrowing or widening from `radius` at its foot to `topRadius`,
/// with a lid.
void AddPrism(Mesh& mesh, int sides, float radius, float topRadius, float bottom, float top, Color color,
              Glazing glazing = Glazing::None) {
    const auto first = std::uint32_t(mesh.Positions.size());
    for (int i = 0; i <= sides; ++i) {
        const float angle = 360.0f * float(i) / float(sides) + 180.0f / float(sides);
        const Vec3 rim(SinDeg(angle), 0, CosDeg(angle));
        const float u = float(i) * 2 * radius * SinDeg(180.0f / float(sides)) / WindowWidth;
        for (const float y : {bottom, top}) {
            mesh.Positions.push_back(rim * (y == bottom ? radius : topRadius) + AxisY * y);
            mesh.Uvs.push_back(FacadeUv(glazing, u, y == bottom ? 0 : 1));
            mesh.Colors.push_back(color);
        }
    }
    for (int i = 0; i < sides; ++i) {
        const auto a = first + std::uint32_t(2 * i);
        mesh.AddQuad(a, a + 1, a + 3, a + 2);
    }
    const auto centre = std::uint32_t(mesh.Positions.size());
    mesh.Positions.push_back(AxisY * top);
    mesh.Uvs.push_back(FacadeUv(Glazing::None, 0, 0));
    mesh.Colors.push_back(color);
    for (int i = 0; i < sides; ++i)
        mesh.AddTriangle(centre, first + std::uint32_t(2 * i + 1), first + std::uint32_t(2 * i + 3));
}

void AddPrism(Mesh& mesh, int sides, float radius, float bottom, float top, Color color,
              Glazing glazing = Glazing::None) {
    AddPrism(mesh, sides, radius, radius, bottom, top, color, glazing);
}

/// Thirteen towers from 18 to 54 m: a shaft of one of three shapes on a block of offices, the floor of equipment
/// under the cab, a gallery with its railing round the cab's foot, the cab glazed all round and leaning out to
/// keep the sun's glare off its panes, and a roof that overhangs it with the masts on top.
Mesh Tower(int index) {
    Mesh mesh;
    const float height = 18 + 3 * float(index);
    const int shaftSides = index % 3 == 0 ? 4 : index % 3 == 1 ? 8 : 16;
    const float shaft = 2.2f + 0.04f * height + 0.2f * float(index % 4);
    const Color concrete = index % 2 == 0 ? Color::Hex(0xD6D2C8) : Color::Hex(0xB8B4AC);
    const Color band = index % 4 == 3 ? Color::Hex(0xC23A2E) : concrete * 0.9f;
    // The cab's panes take the window picture's glass, a third of this shade, between its light frames.
    const Color mullions = Color::Hex(0x9AA6B0), dark = Color::Hex(0x4E5256), roof = Color::Hex(0x6A6C6E);
    // The block at its foot, with windows.
    const float block = 7 + 0.1f * height;
    AddBox(mesh, Mat4(1), {-block, 0, -block * 0.7f}, {block, 7, block * 0.7f}, concrete, Glazing::Offices, roof);
    AddPrism(mesh, shaftSides, shaft, 7, height, concrete);
    AddPrism(mesh, shaftSides, shaft + 0.4f, height * 0.55f, height * 0.55f + 1.2f, band);
    // The equipment floor flares out from the shaft to the cab.
    const int cabSides = index % 2 == 0 ? 8 : 12;
    const float cab = 4.5f + 0.08f * height;
    AddPrism(mesh, cabSides, shaft, cab * 0.85f, height - 2.5f, height - 0.5f, concrete);
    AddPrism(mesh, cabSides, cab * 0.85f, height - 0.5f, height + 2.5f, concrete, Glazing::Offices);
    // The gallery: a deck round the cab and its railing.
    constexpr float Cab = 4.5f, Railing = 1.1f;
    const float floor = height + 2.5f;
    AddPrism(mesh, cabSides, cab + 1.4f, floor, floor + 0.3f, concrete * 0.95f);
    AddPrism(mesh, cabSides, cab + 1.35f, floor + 0.3f, floor + 0.3f + Railing, dark);
    AddPrism(mesh, cabSides, cab, cab * 1.12f, floor + 0.3f, floor + 0.3f + Cab, mullions, Glazing::Cab);
    // The roof overhangs the leaning panes.
    const float eaves = floor + 0.3f + Cab;
    AddPrism(mesh, cabSides, cab * 1.22f, eaves, eaves + 0.7f, roof);
    AddPrism(mesh, cabSides, cab * 0.6f, eaves + 0.7f, eaves + 1.8f, concrete);
    AddPrism(mesh, 4, 0.15f, eaves + 1.8f, eaves + 6 + float(index % 3) * 2, Color::Hex(0xEEEEEE));
    if (index % 3 != 1) AddPrism(mesh, 10, 0.9f, 0.6f, eaves + 1.8f, eaves + 3, Color::Hex(0xF0F0EC));
    return mesh;
}

/// Four hangars: two with curved roofs, two with pitched ones, from 50 to 80 m wide; the doors face +z.
Mesh Hangar(int index) {
    Mesh mesh;
    static constexpr Vec3 Sizes[] = {{60, 16, 50}, {80, 20, 70}, {50, 14, 45}, {70, 18, 60}};
    static constexpr Color Skins[] = {Color::Hex(0xB4B8BA), Color::Hex(0xCAC6B8), Color::Hex(0x8E9A8C),
                                      Color::Hex(0xA8ACB4)};
    const Vec3 size = Sizes[index];
    const Color skin = Skins[index], door = Color::Hex(0x6E747A);
    const Vec3 min(-size.x / 2, 0, -size.z / 2), max(size.x / 2, size.y, size.z / 2);
    AddBox(mesh, Mat4(1), min, max, skin, Glazing::None, skin);
    AddBox(mesh, Mat4(1), Vec3(-size.x * 0.42f, 0, max.z), Vec3(size.x * 0.42f, size.y * 0.85f, max.z + 0.3f), door,
           Glazing::None, door);
    const bool curved = index % 2 == 0;
    constexpr int Segments = 8;
    for (int i = 0; i < Segments; ++i) {
        const float t0 = float(i) / Segments, t1 = float(i + 1) / Segments;
        const auto rise = [&](float t) {
            const float x = 2 * t - 1;
            return curved ? size.y * 0.35f * std::sqrt(std::max(0.0f, 1 - x * x)) : size.y * 0.25f * (1 - std::abs(x));
        };
        const float x0 = min.x + size.x * t0, x1 = min.x + size.x * t1;
        const auto first = std::uint32_t(mesh.Positions.size());
        for (const Vec3 p : {Vec3(x0, max.y + rise(t0), min.z), Vec3(x0, max.y + rise(t0), max.z),
                             Vec3(x1, max.y + rise(t1), max.z), Vec3(x1, max.y + rise(t1), min.z)}) {
            mesh.Positions.push_back(p);
            mesh.Uvs.push_back(FacadeUv(Glazing::None, 0, 0));
            mesh.Colors.push_back(skin * 0.9f);
        }
        mesh.AddQuad(first, first + 1, first + 2, first + 3);
        // The gables.
        for (const float z : {min.z, max.z}) {
            const auto gable = std::uint32_t(mesh.Positions.size());
            for (const Vec3 p : {Vec3(x0, max.y, z), Vec3(x1, max.y, z), Vec3(x1, max.y + rise(t1), z),
                                 Vec3(x0, max.y + rise(t0), z)}) {
                mesh.Positions.push_back(p);
                mesh.Uvs.push_back(FacadeUv(Glazing::None, 0, 0));
                mesh.Colors.push_back(skin);
            }
            if (z > 0) mesh.AddQuad(gable, gable + 1, gable + 2, gable + 3);
            else mesh.AddQuad(gable + 3, gable + 2, gable + 1, gable);
        }
    }
    return mesh;
}

void RegisterTowersAndHangars() {
    using Other = KAirportDesignerOtherBuilding;
    for (int i = 0; i < int(Other::towers.size()); ++i)
        Scene::RegisterTemplate(fmt::format("kworld/buildings/{}/{}", Other::TOWER_DIR, Other::towers[i]),
                                [i](SceneObject& object) { Show(object, Tower(i)); });
    for (int i = 0; i < int(Other::hangars.size()); ++i)
        Scene::RegisterTemplate(fmt::format("kworld/buildings/{}/{}", Other::HANGAR_DIR, Other::hangars[i]),
                                [i](SceneObject& object) { Show(object, Hangar(i)); });
}

} // namespace

void RegisterBuildingKit() {
    RegisterTerminalParts();
    RegisterTowersAndHangars();
}

} // namespace torvane
