#include "content/menu/MenuParts.h"
#include "engine/core/Noise.h"
#include "engine/render/Camera.h"
#include "engine/render/Halo.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/scene/Scene.h"
#include "menus/home/AircraftHome.h"
#include "menus/home/AircraftPresentation.h"
#include "menus/home/RotateHangar.h"

#include <array>

namespace torvane::MenuParts {

namespace {

// The hall, in metres: the floor's centre is its origin, the doors face +z.
constexpr float Width = 60, Height = 17, Depth = 70, Bay = 7;
/// The lamps hang in four rows along the hall, one in each bay.
constexpr float LampRows[] = {-18, -6, 6, 18};
constexpr float LampHeight = Height - 1.3f;

constexpr Color Concrete = Color::Hex(0xa3a5a2), Steel = Color::Hex(0x4c5560), Cladding = Color::Hex(0xd3d8db),
                Paint = Color::Hex(0xe0a526), Lamp = Color::Hex(0xfff4de), Daylight = Color::Hex(0xdfeaf6);

/// Inside the hall the light comes from the lamps overhead, warm and from nearly straight above.
void LightTheHall(Lighting& light) {
    light.SunDirection = Normalized(Vec3(0.15f, 1, 0.3f));
    light.SunColor = Color(0.93f, 0.88f, 0.8f);
    light.Ambient = Color(0.4f, 0.41f, 0.44f);
    light.Glare = 0.6f;
    light.Fog = false;
}

/// The sky at the horizon as the windows show it from the lit hall: a little brighter by day, and never quite black.
Color OutdoorsSeenFromInside(Color horizon) {
    const Vec3 seen = glm::clamp(horizon.Rgb() * 1.2f, Vec3(0.04f, 0.05f, 0.08f), Vec3(1));
    return {seen.r, seen.g, seen.b};
}

/// How much of the lamps' light reaches a point, 0 in a dark corner to about 1 right under a lamp.
float LampLight(Vec3 at) {
    float sum = 0;
    for (float z = -Depth / 2 + Bay; z < Depth / 2 - 1; z += Bay)
        for (const float x : LampRows) {
            const float d2 = Dot(at - Vec3(x, LampHeight, z), at - Vec3(x, LampHeight, z));
            sum += std::exp(-d2 / (2 * 12.0f * 12.0f));
        }
    return std::min(sum / 2.2f, 1.0f);
}

/// How open a point of the floor is to the room: darker where it meets a wall.
float FloorOpenness(Vec3 at) {
    const float side = Width / 2 - std::abs(at.x), end = Depth / 2 - std::abs(at.z);
    return 0.55f + 0.45f * SmoothStep(0, 6, std::min(side, end));
}

/// The same for a point of a wall, darker where it meets another wall or the floor.
float WallOpenness(Vec3 at) {
    const float side = Width / 2 - std::abs(at.x), end = Depth / 2 - std::abs(at.z);
    return (0.6f + 0.4f * SmoothStep(0, 5, std::max(side, end))) * (0.72f + 0.28f * SmoothStep(0, 3, at.y));
}

/// A flat grid from `origin` along `u` and `v`, facing cross(v, u) (up for u east and v north), with its light in its
/// vertex colours and its texture coordinates in units of `tile` metres.
Mesh Sheet(Vec3 origin, Vec3 u, Vec3 v, float tile, const std::function<float(Vec3)>& brightness) {
    constexpr float Cell = 2.5f;
    const int nu = std::max(1, int(std::ceil(Length(u) / Cell))), nv = std::max(1, int(std::ceil(Length(v) / Cell)));
    const Vec3 normal = Normalized(Cross(v, u));
    Mesh mesh;
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i) {
            const float s = float(i) / float(nu), t = float(j) / float(nv);
            const Vec3 at = origin + u * s + v * t;
            mesh.AddVertex(at, normal, Vec2(s * Length(u), t * Length(v)) / tile, Color::Grey(brightness(at)));
        }
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const auto index = [nu](int a, int b) { return std::uint32_t(b * (nu + 1) + a); };
            mesh.AddQuad(index(i, j), index(i, j + 1), index(i + 1, j + 1), index(i + 1, j));
        }
    return mesh;
}

/// Poured concrete in slabs, mottled and a little stained, seamed at its edges.
std::shared_ptr<Texture> SlabTexture() {
    static const auto slabs =
        PaintTexture(256,
                     [](Vec2 uv) {
                         const float seam = std::min({uv.x, uv.y, 1 - uv.x, 1 - uv.y}) < 0.005f ? 0.22f : 0;
                         const float mottle = Noise::Fractal(uv * 6.0f, 4, 11, 6) - 0.5f;
                         const float stain = std::max(0.0f, Noise::Fractal(uv * 2.0f, 3, 12, 2) - 0.62f);
                         return Color::Grey(0.9f + 0.16f * mottle - 0.5f * stain - seam);
                     },
                     {.Repeat = true});
    return slabs;
}

/// Profiled steel sheets: a rib every eighth of a sheet, streaked down by the weather.
std::shared_ptr<Texture> CladdingTexture() {
    static const auto ribs = PaintTexture(
        256,
        [](Vec2 uv) {
            const float rib = glm::fract(uv.x * 8);
            const float relief = rib < 0.15f ? 1.06f : rib < 0.25f ? 0.84f : 0.96f;
            const float streaks = Noise::Fractal(Vec2(uv.x * 24, uv.y), 3, 13, 24) - 0.5f;
            const float lap = uv.y > 0.985f ? 0.8f : 1;
            return Color::Grey(relief * (0.97f + 0.08f * streaks) * lap);
        },
        // A rib is half a metre wide and the walls are never far: no mipmaps, which cost much on a software renderer.
        {.Repeat = true, .Mipmaps = false});
    return ribs;
}

std::shared_ptr<Material> Surface(Color tint, float gloss, std::shared_ptr<Texture> picture) {
    auto material = Material::Lit(tint, gloss);
    material->MainTexture = std::move(picture);
    return material;
}

void Block(Mesh& into, Vec3 at, Vec3 size, Color tint) {
    into.Append(Shapes::Box(size), glm::translate(Mat4(1), at), tint);
}

/// A square bar from one point to another.
void Bar(Mesh& into, Vec3 from, Vec3 to, float thickness, Color tint) {
    const Vec3 along = to - from;
    const Vec3 forward = Normalized(along);
    const Mat4 pose = glm::translate(Mat4(1), (from + to) / 2.0f) *
                      glm::mat4_cast(LookRotation(forward, std::abs(forward.y) > 0.95f ? AxisZ : AxisY));
    into.Append(Shapes::Box({thickness, thickness, Length(along)}), pose, tint);
}

/// A roof truss across the hall at `along`: a top chord under the roof, a bottom chord below it and the diagonals
/// between them in a zigzag.
void Truss(Mesh& into, float along) {
    constexpr float Top = Height - 0.6f, Bottom = Height - 3.2f, Panel = 2.5f;
    const float x = Width / 2 - 1.1f;
    Block(into, {0, Top, along}, {Width, 0.5f, 0.4f}, Steel);
    Block(into, {0, Bottom, along}, {2 * x, 0.3f, 0.3f}, Steel);
    for (float across = -x; across < x - 0.1f; across += Panel) {
        const float next = std::min(across + Panel, x);
        Bar(into, {across, Bottom, along}, {next, Top, along}, 0.16f, Steel);
        Block(into, {next, (Top + Bottom) / 2, along}, {0.14f, Top - Bottom, 0.14f}, Steel);
    }
}

void Drum(Mesh& into, Vec3 at, float radius, float height, Color tint) {
    into.Append(Shapes::Cylinder(radius, radius, height, 12), glm::translate(Mat4(1), at + Vec3(0, height / 2, 0)),
                tint);
}

/// The floor, the walls, the roof, the doors and the steel frame; the gap between the doors and the clerestory show
/// `outdoors`.
void BuildShell(SceneObject& hall, const std::shared_ptr<Material>& outdoors) {
    const auto lit = [](float floor) {
        return [floor](Vec3 at) { return FloorOpenness(at) * (floor + (1 - floor) * LampLight(at)); };
    };
    const auto wall = [](Vec3 at) {
        const float height = SmoothStep(0, Height, at.y);
        return std::min(1.0f, WallOpenness(at) * (0.78f + 0.2f * height + 0.3f * LampLight(at)));
    };
    const float x = Width / 2, z = Depth / 2;
    // Each sheet runs on past the corners, so that no crack of sky shows where two meet.
    constexpr float Lap = 0.5f;
    hall.AddChild("Floor").Add<MeshRenderer>(
        Sheet({-x - Lap, 0, -z - Lap}, {Width + 2 * Lap, 0, 0}, {0, 0, Depth + 2 * Lap}, 6, lit(0.45f)),
        Surface(Concrete, 0.4f, SlabTexture()));
    const auto cladding = Surface(Cladding, 0, CladdingTexture());
    hall.AddChild("WallLeft")
        .Add<MeshRenderer>(Sheet({-x, -Lap, -z - Lap}, {0, 0, Depth + 2 * Lap}, {0, Height + 2 * Lap, 0}, 4, wall),
                           cladding);
    hall.AddChild("WallRight")
        .Add<MeshRenderer>(Sheet({x, -Lap, z + Lap}, {0, 0, -Depth - 2 * Lap}, {0, Height + 2 * Lap, 0}, 4, wall),
                           cladding);
    hall.AddChild("WallBack")
        .Add<MeshRenderer>(Sheet({x + Lap, -Lap, -z}, {-Width - 2 * Lap, 0, 0}, {0, Height + 2 * Lap, 0}, 4, wall),
                           cladding);
    hall.AddChild("Roof").Add<MeshRenderer>(Sheet({-x - Lap, Height, -z - Lap}, {0, 0, Depth + 2 * Lap},
                                                  {Width + 2 * Lap, 0, 0}, 4,
                                                  [](Vec3 at) { return 0.35f + 0.3f * LampLight(at); }),
                                            Material::Lit(Steel));

    // The doors: grey leaves on their track, the middle pair drawn a little apart on the day outside.
    Mesh doors;
    const float leaf = Width / 6;
    for (int i = 0; i < 6; ++i) {
        const float gap = i == 2 ? -1.2f : i == 3 ? 1.2f : 0;
        Block(doors, {-x + leaf * (float(i) + 0.5f) + gap, Height / 2, z - 0.4f - 0.25f * float(i % 2)},
              {leaf - 0.1f, Height - 0.2f, 0.3f}, Color::Grey(0.72f));
        for (const float y : {4.0f, 8.5f, 13.0f})
            Block(doors, {-x + leaf * (float(i) + 0.5f) + gap, y, z - 0.65f - 0.25f * float(i % 2)},
                  {leaf - 0.3f, 0.18f, 0.1f}, Color::Grey(0.55f));
    }
    Block(doors, {0, Height - 0.4f, z - 0.55f}, {Width, 0.8f, 0.9f}, Steel);
    hall.AddChild("Doors").Add<MeshRenderer>(std::move(doors), Material::Lit());
    hall.AddChild("Outside", {0, Height / 2, z + 0.2f}).Add<MeshRenderer>(Shapes::Quad({4, Height}), outdoors);

    // The frame and its girts, the kick strips of safety paint, and the clerestory that lets in the day.
    Mesh frame;
    for (float along = -z + Bay / 2; along < z; along += Bay) {
        for (const float side : {-1.0f, 1.0f})
            Block(frame, {side * (x - 0.7f), Height / 2, along}, {0.8f, Height, 0.8f}, Steel);
        Truss(frame, along);
    }
    for (const float y : {5.5f, 10.0f}) {
        for (const float side : {-1.0f, 1.0f}) Block(frame, {side * (x - 0.4f), y, 0}, {0.2f, 0.35f, Depth}, Steel);
        Block(frame, {0, y, -z + 0.4f}, {Width, 0.35f, 0.2f}, Steel);
    }
    for (const float side : {-1.0f, 1.0f}) Block(frame, {side * (x - 0.35f), 0.6f, 0}, {0.1f, 1.2f, Depth}, Paint);
    Block(frame, {0, 0.6f, -z + 0.35f}, {Width, 1.2f, 0.1f}, Paint);
    hall.AddChild("Frame").Add<MeshRenderer>(std::move(frame), Material::Lit());

    Mesh windows;
    for (float along = -z + Bay; along < z - 1; along += Bay)
        for (const float side : {-1.0f, 1.0f})
            Block(windows, {side * (x - 0.25f), 12.8f, along - Bay / 2}, {0.1f, 2.2f, Bay - 1.4f}, Color());
    hall.AddChild("Clerestory").Add<MeshRenderer>(std::move(windows), outdoors);
}

/// A flat band between two radii, facing up: a painted ring costs no more than its own area to draw.
Mesh Ring(float inner, float outer, int sides) {
    Mesh ring;
    for (int i = 0; i < sides; ++i) {
        const float a = glm::two_pi<float>() * float(i) / float(sides),
                    b = glm::two_pi<float>() * float(i + 1) / float(sides);
        const auto at = [](float radius, float angle) {
            return Vec3(radius * std::sin(angle), 0, radius * std::cos(angle));
        };
        ring.AddFace(at(inner, a), at(outer, a), at(outer, b), at(inner, b));
    }
    return ring;
}

void BuildFloorMarks(SceneObject& hall) {
    Mesh marks;
    Block(marks, {0, 0, 17}, {0.4f, 0.02f, Depth / 2 - 1}, Paint); // The taxi line out through the doors.
    Block(marks, {-13, 0, 0}, {0.3f, 0.02f, 40}, Paint);
    Block(marks, {13, 0, 0}, {0.3f, 0.02f, 40}, Paint);
    Block(marks, {0, 0, -20}, {26.3f, 0.02f, 0.3f}, Paint);
    // Two stands along the walls, each boxed in with its lead-in line and its stop bar.
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * 21;
        for (const float edge : {-6.0f, 6.0f}) Block(marks, {x + edge, 0, -4}, {0.25f, 0.02f, 22}, Paint);
        for (const float end : {-15.0f, 7.0f}) Block(marks, {x, 0, end}, {12.25f, 0.02f, 0.25f}, Paint);
        Block(marks, {x, 0, 10}, {0.3f, 0.02f, 6}, Paint);
        Block(marks, {x, 0, -12}, {3, 0.02f, 0.5f}, Color::Hex(0xe8e8e4));
    }
    // Hatching inside the doors, where nothing may be left standing.
    for (float across = -27; across < 27; across += 3)
        marks.Append(Shapes::Box({0.35f, 0.02f, 3.2f}),
                     glm::translate(Mat4(1), {across, 0, Depth / 2 - 3}) *
                         glm::rotate(Mat4(1), glm::radians(45.0f), Vec3(0, 1, 0)),
                     Paint);
    hall.AddChild("Marks", {0, 0.015f, 0}).Add<MeshRenderer>(std::move(marks), Material::Lit({}, 0.3f));
    hall.AddChild("Turntable", {0, TurntableTop / 2, 0})
        .Add<MeshRenderer>(Shapes::Cylinder(11, 11, TurntableTop, 48), Material::Lit(Color::Hex(0x3d4247), 0.55f));
    hall.AddChild("TurntableRim", {0, 0.02f, 0}).Add<MeshRenderer>(Ring(11, 11.4f, 48), Material::Lit(Paint));
}

/// What a working hangar has along its walls, out of the way of the shots: benches and cabinets at the back, a tow
/// tractor, a power cart and crates on the right, drums and fire points on the left.
void BuildFittings(SceneObject& hall) {
    constexpr Color Tool = Color::Hex(0xb33a2e), Yellow = Color::Hex(0xe3b126), Olive = Color::Hex(0x5d6446),
                    Tyre = Color::Hex(0x1c1d1f), Bench = Color::Hex(0x70757b), Drums = Color::Hex(0x2f5d8a);
    const float back = -Depth / 2 + 1.2f, right = Width / 2 - 1.6f, left = -Width / 2 + 2;
    Mesh kit;
    for (const float x : {-16.0f, -4.0f, 8.0f}) {
        Block(kit, {x, 0.9f, back}, {3.2f, 0.08f, 0.9f}, Bench);
        for (const float leg : {-1.5f, 1.5f}) Block(kit, {x + leg, 0.45f, back}, {0.08f, 0.9f, 0.8f}, Steel);
        Block(kit, {x, 2.1f, back - 0.4f}, {3.2f, 1.4f, 0.05f}, Color::Hex(0x2b3038));
    }
    for (const float x : {-10.0f, -9.0f, 2.0f, 3.0f, 14.0f}) Block(kit, {x, 0.6f, back}, {0.9f, 1.2f, 0.6f}, Tool);

    // The tow tractor: body, cab, bar and wheels.
    const Vec3 tractor{right - 0.4f, 0, -8};
    Block(kit, tractor + Vec3(0, 0.75f, 0), {1.8f, 0.7f, 3.4f}, Yellow);
    Block(kit, tractor + Vec3(0, 1.5f, -0.7f), {1.6f, 0.8f, 1.2f}, Color::Hex(0x2a2e33));
    Block(kit, tractor + Vec3(0, 0.6f, 2.6f), {0.15f, 0.15f, 1.8f}, Steel);
    for (const float wx : {-0.95f, 0.95f})
        for (const float wz : {-1.1f, 1.1f})
            kit.Append(Shapes::Cylinder(0.42f, 0.42f, 0.3f, 12),
                       glm::translate(Mat4(1), tractor + Vec3(wx, 0.42f, wz)) *
                           glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 0, 1)),
                       Tyre);

    const Vec3 cart{right - 0.1f, 0, 6};
    Block(kit, cart + Vec3(0, 0.85f, 0), {1.3f, 1.1f, 2.0f}, Color::Grey(0.78f));
    Block(kit, cart + Vec3(0, 0.25f, 0), {1.2f, 0.3f, 1.8f}, Tyre);
    for (int i = 0; i < 5; ++i) {
        const int layer = i / 2; // two crates a layer along the wall, stacked
        Block(kit, {right + 0.4f, 0.6f + float(layer) * 1.2f, 14.8f + float(i % 2) * 1.3f + float(layer) * 0.1f},
              Vec3(1.2f), Olive);
    }

    for (int i = 0; i < 6; ++i) {
        const int row = i / 3; // two rows of three
        Drum(kit, {left + float(i % 3) * 0.7f, 0, -12 + float(row) * 0.7f}, 0.3f, 0.9f, Drums);
    }
    for (const float z : {-20.0f, 0.0f, 20.0f}) {
        Block(kit, {-Width / 2 + 0.5f, 1.6f, z}, {0.05f, 1.2f, 0.7f}, Color::Grey(0.9f));
        Drum(kit, {-Width / 2 + 0.7f, 0.9f, z}, 0.13f, 0.55f, Tool);
    }
    hall.AddChild("Fittings").Add<MeshRenderer>(std::move(kit), Material::Lit());
}

void BuildLights(SceneObject& hall) {
    SceneObject& lights = hall.AddChild("Lights");
    Halo& glow = lights.Add<Halo>();
    Mesh panels;
    for (float z = -Depth / 2 + Bay; z < Depth / 2 - 1; z += Bay)
        for (const float x : LampRows) {
            const Vec3 at{x, LampHeight, z};
            Block(panels, at, {2.2f, 0.12f, 4.5f}, Lamp);
            glow.AddLamp(at - Vec3(0, 0.2f, 0), Lamp.WithAlpha(0.5f), 3.5f);
        }
    lights.Add<MeshRenderer>(std::move(panels), Material::Unlit());
}

/// Lights the hall whenever its camera looks from inside it. Out of the hall the sky's light holds, which it sets
/// again each frame. The aircraft shown brings its own shadow, which falls on the floor.
class HallLight : public Behaviour {
public:
    Handle<Camera> Eye;
    /// What the doors' gap and the clerestory show, tinted each frame by the sky's own light at its horizon.
    std::shared_ptr<Material> Outdoors;
    /// The walls, floor and fittings: shown only while the aircraft stands in the hall, so that the hall does not
    /// hang over the sea behind the other views.
    Handle<SceneObject> Building;

    void OnStart() override {
        showcase = Scene::FindOfType<AircraftHome>();
        if (Eye)
            Eye->BeforeDraw.Subscribe(*this, [this](Camera& camera) {
                if (!Inside(camera.Object().DrawnPosition())) return;
                Lighting& light = Lighting::Current();
                if (Outdoors) Outdoors->Tint = OutdoorsSeenFromInside(light.FogColor);
                LightTheHall(light);
            });
    }
    /// The aircraft brings its own shadow onto the turntable; the hall only comes and goes with it.
    void OnLateFrame(float /*dt*/) override {
        if (Building) Building->SetActive(showcase && Inside(showcase->Object().Position()));
    }

private:
    bool Inside(Vec3 point) const {
        const Vec3 local = point - Object().Position();
        return std::abs(local.x) < Width / 2 && std::abs(local.z) < Depth / 2 && local.y > -1 && local.y < Height;
    }

    Handle<AircraftHome> showcase;
};

/// A shot of the presentation, round the aircraft on the stand: the camera glides from one bearing to another, in
/// degrees from the aircraft's nose round towards the hall's +x, and from one height over the floor to another, in
/// metres for an aircraft of a fighter's height and higher for a taller one. It stands off in proportion to the
/// aircraft's reach, as far as the hall allows, and its field is fitted to frame the aircraft whole all the way.
struct Shot {
    float BearingFrom, BearingTo, HeightFrom, HeightTo, Seconds;
};

// A low glide past the nose, a look down from a work platform's height past the tail, a low pass behind a wing with
// the doors and the day beyond, and a glide round the other bow. Each sweeps some twenty degrees, slowly, from a
// three-quarter view, where the hall is deepest behind the aircraft; the low ones look up past it to the trusses and
// the lamps, and the raised one looks down on its back no steeper than keeps the far wall and its trusses in frame.
constexpr Shot Shots[] = {
    {-60, -36, 1.3f, 1.7f, 9},
    {140, 118, 3.6f, 3, 10},
    {-124, -146, 1.2f, 1.5f, 9},
    {42, 64, 2.2f, 1.8f, 9},
};

/// How far the camera stands off, from the middle of the aircraft: so many times its reach, and a little more.
constexpr float StandOff = 1.8f, StandOffBeyond = 2;
/// How close to the side walls, with the kit along them, and to the end walls and the doors the camera may come, in
/// metres.
constexpr float SideRoom = 4, EndRoom = 2.5f;
/// The height for which the shots' heights are given, and how much higher they go for a taller aircraft.
constexpr float FighterHeight = 4.7f, TallestRaise = 1.6f;
/// Where on the screen the aircraft is kept, in fractions of half the screen from its middle: clear of its edges,
/// of the title above and of the panel below, with the hall in sight round it.
constexpr float FrameAcross = 0.72f, FrameTop = 0.7f, FrameBottom = -0.1f;
static_assert(FrameBottom < 0 && FrameTop > 0, "the line of sight runs between the frame's top and its bottom");
/// The fastest that the camera glides, in metres a second.
constexpr float Pace = 1.2f;
/// How far below the aircraft's middle a drag's orbit turns, in metres.
constexpr float PivotBelow = 0.5f;
/// The narrowest vertical field that a shot takes, which keeps the trusses in sight over a small aircraft; the widest;
/// and the one it takes before the aircraft is there.
constexpr float LeastField = 46, WidestField = 80, UsualField = 50;

/// The corners of a model's meshes, but for the soft shadow that spreads beyond its wings.
std::vector<Vec3> CornersOf(SceneObject& model) {
    std::vector<Vec3> corners;
    for (const MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) {
        if (!part->Geometry || part->Object().Name == "Shadow") continue;
        for (const Vec3 point : part->Geometry->Positions) corners.push_back(part->Object().TransformPoint(point));
    }
    return corners;
}

/// How far the points spread from a camera's line of sight, in tangents: across to the left and the right, and down
/// and up.
struct Spread {
    float Left = 0, Right = 0, Low = 0, High = 0;
    bool Behind = false; ///< Some point is behind the camera, or nearly.
};

/// The camera's right and up for a line of sight, as the camera turns when it looks along it.
std::pair<Vec3, Vec3> SideAndUp(Vec3 forward) {
    const Vec3 side = Normalized(Cross(AxisY, forward));
    return {side, Cross(forward, side)};
}

Spread SpreadOf(const std::vector<Vec3>& points, Vec3 eye, Vec3 forward) {
    const auto [side, up] = SideAndUp(forward);
    Spread spread{.Left = INFINITY, .Right = -INFINITY, .Low = INFINITY, .High = -INFINITY};
    for (const Vec3 point : points) {
        const Vec3 away = point - eye;
        const float depth = Dot(away, forward);
        if (depth < 0.1f) {
            spread.Behind = true;
            continue;
        }
        const float across = Dot(away, side) / depth, upwards = Dot(away, up) / depth;
        spread.Left = std::min(spread.Left, across);
        spread.Right = std::max(spread.Right, across);
        spread.Low = std::min(spread.Low, upwards);
        spread.High = std::max(spread.High, upwards);
    }
    return spread;
}

/// The tangent of half the vertical field that keeps the spread within the frame at this width over height.
float NeededTangent(const Spread& spread, float aspect) {
    if (spread.Behind) return INFINITY;
    return std::max({std::max(-spread.Left, spread.Right) / (FrameAcross * aspect), spread.High / FrameTop,
                     spread.Low / FrameBottom});
}

/// The line of sight from `eye`, starting from the line to `middle`, that sets the points in the middle of the frame
/// across and their lowest on the frame's bottom, so that the hall shows above them: the aircraft as large as the
/// width allows, or smaller where its height or the least field asks.
Vec3 Aim(const std::vector<Vec3>& points, Vec3 eye, Vec3 middle, float aspect) {
    Vec3 forward = Normalized(middle - eye);
    for (int pass = 0; pass < 4; ++pass) {
        const Spread spread = SpreadOf(points, eye, forward);
        if (spread.Behind || spread.Left > spread.Right) break;
        const float left = std::atan(spread.Left), right = std::atan(spread.Right);
        const float across = (left + right) / 2;
        float tangent =
            std::max(std::tan((right - left) / 2) / (FrameAcross * aspect), std::tan(LeastField * DegToRad / 2));
        const float top = std::atan(spread.High), bottom = std::atan(spread.Low);
        float tilt = bottom - std::atan(FrameBottom * tangent);
        if (std::tan(top - tilt) > FrameTop * tangent) {
            // Too tall for that field: the tilt at which its top and its bottom stand on the frame's, in their ratio.
            float low = bottom, high = top;
            for (int step = 0; step < 30; ++step) {
                tilt = (low + high) / 2;
                const bool tooLow = std::tan(top - tilt) * -FrameBottom > std::tan(tilt - bottom) * FrameTop;
                (tooLow ? low : high) = tilt;
            }
        }
        const auto [side, up] = SideAndUp(forward);
        forward = Normalized(forward + side * std::tan(across) + up * std::tan(tilt));
    }
    return forward;
}

/// Lays the shots out round the aircraft on the stand, once for each model that the stand shows and again whenever
/// the screen's shape changes, and fits their fields to frame it whole.
class ShotFitting : public Behaviour {
public:
    std::vector<Handle<AircraftPresentationSet>> Sets; ///< One for each of `Shots`, in turn.
    Handle<Camera> Eye;
    /// What a drag orbits round: kept a little below the aircraft's middle, so that it stands clear above the panel.
    Handle<SceneObject> Pivot;

    void OnStart() override { showcase = Scene::FindOfType<AircraftHome>(); }
    void OnLateFrame(float /*dt*/) override {
        if (!showcase || !showcase->Container || !Eye) return;
        // The stand comes into the hall with its model when the view opens, and may have loaded it on the deck; the
        // shots wait for it here, and are not laid out again for every type browsed on the deck.
        const float aspect = Eye->Aspect();
        const Vec3 stand = showcase->Object().Position();
        if (Length(Horizontal(stand - Object().Position())) >= 1) return;
        if (showcase->Shown() == fitted && aspect == fittedAspect && stand == fittedAt) return;
        fitted = showcase->Shown();
        fittedAspect = aspect;
        if (fitted.empty()) return;
        SceneObject& model = showcase->Container->Child(0);
        StandOnTheTurntable(model);
        fittedAt = showcase->Object().Position();
        Fit(CornersOf(model), aspect);
    }

    /// Lays the shots out for an aircraft of these corners, seen on a screen of this width over height.
    void Fit(const std::vector<Vec3>& corners, float aspect) {
        Vec3 low(-10, 0, -10), high(10, 4.7f, 10);
        if (!corners.empty()) {
            low = high = corners.front();
            for (const Vec3 corner : corners) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
        const Vec3 hall = Object().Position(), middle = (low + high) / 2.0f;
        if (Pivot && !corners.empty()) Pivot->SetPosition(middle - AxisY * PivotBelow);
        float reach = 0;
        for (const Vec3 corner : corners) reach = std::max(reach, Length(Horizontal(corner - middle)));
        if (corners.empty()) reach = 10;
        const float raise = std::clamp((high.y - hall.y) / FighterHeight, 1.0f, TallestRaise);
        const Vec3 nose = showcase ? showcase->Object().Forward() : AxisZ;
        const float heading = std::atan2(nose.x, nose.z) / DegToRad;

        const auto place = [&](float bearing, float height) {
            const float radians = (heading + bearing) * DegToRad;
            const Vec2 way(std::sin(radians), std::cos(radians));
            // As far as the walls and the doors allow.
            const Vec2 room(Width / 2 - SideRoom, Depth / 2 - EndRoom), from = Horizontal(middle - hall);
            float distance = StandOff * reach + StandOffBeyond;
            for (int axis = 0; axis < 2; ++axis)
                if (std::abs(way[axis]) > 1e-4f)
                    distance =
                        std::min(distance, ((way[axis] > 0 ? room[axis] : -room[axis]) - from[axis]) / way[axis]);
            return Vec3(middle.x + way.x * distance, hall.y + height * raise, middle.z + way.y * distance);
        };
        for (std::size_t i = 0; i < Sets.size() && i < std::size(Shots); ++i) {
            if (!Sets[i]) continue;
            AircraftPresentationSet& set = *Sets[i];
            const Shot& shot = Shots[i];
            set.from = place(shot.BearingFrom, shot.HeightFrom);
            set.to = place(shot.BearingTo, shot.HeightTo);
            // Where the walls draw the two ends onto different sides, the glide shortens about its middle.
            const float length = Length(set.to - set.from), longest = Pace * shot.Seconds;
            if (length > longest) {
                const Vec3 mid = (set.from + set.to) / 2.0f, half = (set.to - set.from) * (longest / length / 2);
                set.from = mid - half;
                set.to = mid + half;
            }
            if (corners.empty()) {
                set.lookFrom = set.lookTo = middle;
                set.POVfrom = set.POVto = UsualField;
                continue;
            }
            set.lookFrom = set.from + Aim(corners, set.from, middle, aspect) * Length(middle - set.from);
            set.lookTo = set.to + Aim(corners, set.to, middle, aspect) * Length(middle - set.to);
            FitField(set, corners, aspect);
        }
    }

private:
    /// Raises or lowers the stand so that the model's wheels, where its shadow lies, rest on the turntable: a model
    /// stands round its own middle, not on its wheels.
    void StandOnTheTurntable(SceneObject& model) const {
        float ground = INFINITY;
        if (const SceneObject* shadow = model.FindDescendant("Shadow", Search::IncludeInactive))
            ground = shadow->Position().y;
        else
            for (const Vec3 corner : CornersOf(model)) ground = std::min(ground, corner.y);
        if (!std::isfinite(ground)) return;
        SceneObject& stand = showcase->Object();
        stand.SetPosition(stand.Position() + AxisY * (Object().Position().y + TurntableTop - ground));
    }

    /// The fields at the shot's two ends that frame the aircraft whole there and, as the field runs evenly from one
    /// to the other, everywhere between.
    static void FitField(AircraftPresentationSet& set, const std::vector<Vec3>& corners, float aspect) {
        constexpr int Samples = 20;
        std::array<float, Samples + 1> needed{};
        for (int k = 0; k <= Samples; ++k) {
            const float along = float(k) / Samples;
            const Vec3 eye = glm::mix(set.from, set.to, along), look = glm::mix(set.lookFrom, set.lookTo, along);
            const float tangent = std::max(NeededTangent(SpreadOf(corners, eye, Normalized(look - eye)), aspect),
                                           std::tan(LeastField * DegToRad / 2));
            needed[k] = 2 * std::atan(tangent) / DegToRad;
        }
        float first = needed.front(), last = needed.back(), shortfall = 0;
        for (int k = 0; k <= Samples; ++k)
            shortfall = std::max(shortfall, needed[k] - glm::mix(first, last, float(k) / Samples));
        set.POVfrom = std::min(first + shortfall, WidestField);
        set.POVto = std::min(last + shortfall, WidestField);
    }

    Handle<AircraftHome> showcase;
    std::string fitted;
    float fittedAspect = 0;
    Vec3 fittedAt;
};

} // namespace

SceneObject& Hangar(SceneObject& scene, Camera& camera, Vec3 at) {
    SceneObject& hall = scene.AddChild("Hangar", at);
    hall.Add<AircraftPresentationManager>();
    SceneObject& building = hall.AddChild("Building");
    const auto outdoors = Material::Unlit(Daylight);
    BuildShell(building, outdoors);
    BuildFloorMarks(building);
    BuildFittings(building);
    BuildLights(building);
    auto& light = hall.Add<HallLight>();
    light.Eye = &camera;
    light.Building = &building;
    light.Outdoors = outdoors;
    SceneObject& center = hall.AddChild("Center", {0, -PivotBelow, 0});

    auto& presentation = camera.Object().Add<AircraftPresentation>();
    presentation.targetCamera = &camera;
    presentation.center = &center;
    SceneObject& shots = hall.AddChild("Shots");
    auto& fitting = hall.Add<ShotFitting>();
    fitting.Eye = &camera;
    fitting.Pivot = &center;
    for (const Shot& shot : Shots) {
        auto& set = shots.AddChild("Shot").Add<AircraftPresentationSet>();
        fitting.Sets.emplace_back(&set);
        set.duration = shot.Seconds;
        set.NoiseAmount = 0.03f;
        set.NoiseFrequency = 0.6f;
        presentation.sets.emplace_back(&set);
    }
    fitting.Fit({}, 16.0f / 9);
    presentation.SetEnabled(false);
    camera.Object().Add<RotateHangar>().SetEnabled(false);
    return hall;
}

} // namespace torvane::MenuParts
