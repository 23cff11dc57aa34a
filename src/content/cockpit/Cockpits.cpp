#include "content/cockpit/Cockpits.h"

#include "cameras/CameraTouch.h"
#include "cockpit/ApproachAids.h"
#include "cockpit/CockpitView.h"
#include "cockpit/EngineGauges.h"
#include "cockpit/Hud.h"
#include "cockpit/Instruments.h"
#include "cockpit/Readouts.h"
#include "content/cockpit/Overlay.h"
#include "content/ui/Theme.h"
#include "controls/bindings/SwitchBindings.h"
#include "controls/widgets/Switches.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchArea.h"
#include "game/scene/Layers.h"

#include <fmt/format.h>

namespace torvane {

namespace {

/// The kinds of cockpit. Each type takes one, fitted to its size and its engines.
enum class Family { ModernFighter, OlderJet, VerticalJet, Transport };

struct Fit {
    std::string_view Id;
    Family Kind;
    int Engines;
    float Width = 0.56f; ///< Of the instrument board, metres.
    Color Paint = Color::Hex(0x2A2F36);
};

// Cockpit greys, light enough that the sun models the shapes; the glare shield over the board is darker.
constexpr Color Grey = Color::Hex(0x4C545E), Black = Color::Hex(0x363C44), NavalGrey = Color::Hex(0x5A646F);
constexpr Color Olive = Color::Hex(0x4A523D), Sand = Color::Hex(0x6E685A);

const Fit Fits[] = {
    {"F18", Family::ModernFighter, 2, 0.58f, Black},    {"F35", Family::ModernFighter, 1, 0.60f, Black},
    {"F22", Family::ModernFighter, 2, 0.60f, Black},    {"EF", Family::ModernFighter, 2, 0.56f, Black},
    {"RAFALE", Family::ModernFighter, 2, 0.54f, Black}, {"F16", Family::ModernFighter, 1, 0.52f, Black},
    {"SU47", Family::ModernFighter, 1, 0.58f, Grey},    {"M29", Family::ModernFighter, 2, 0.56f, Grey},
    {"F14", Family::OlderJet, 2, 0.62f, NavalGrey},     {"F4E", Family::OlderJet, 2, 0.60f, NavalGrey},
    {"A6", Family::OlderJet, 2, 0.80f, NavalGrey},      {"A7", Family::OlderJet, 1, 0.56f, NavalGrey},
    {"A10", Family::OlderJet, 2, 0.62f, Olive},         {"TORNADO", Family::OlderJet, 2, 0.58f, Grey},
    {"F104", Family::OlderJet, 1, 0.50f, Grey},         {"HAR", Family::VerticalJet, 1, 0.54f, Olive},
    {"C2A", Family::Transport, 2, 1.00f, Sand},         {"C130", Family::Transport, 4, 1.10f, Sand},
};

constexpr float BoardZ = 0.62f, BoardY = -0.29f, BoardHeight = 0.28f, BoardDepth = 0.06f;
/// The face is laid out in millimetres, drawn a little larger than life so that it reads on a small screen.
constexpr float Millimetre = 0.00125f;
constexpr float DialSize = 84; ///< Millimetres.

/// The finest step of the mesh of a flat part of the cockpit, metres: its slight gloss is worked out at the corners,
/// and a step of a few degrees of the eye's view keeps the sheen's broad highlight round.
constexpr float SheenStep = 0.1f;

/// A box whose faces are divided into squares no wider than `SheenStep`.
Mesh FineBox(Vec3 size) {
    Mesh mesh;
    for (const Vec3 normal : {AxisX, -AxisX, AxisY, -AxisY, AxisZ, -AxisZ}) {
        const Vec3 up = normal.y == 0 ? AxisY : AxisZ, right = Cross(normal, up);
        const auto corner = [&](float x, float y) { return (normal + right * x + up * y) * size / 2.0f; };
        const Vec3 faceNormal =
            Normalized(Cross(Normalized(corner(1, 1) - corner(-1, -1)), Normalized(corner(1, -1) - corner(-1, 1))));
        const int across = std::max(1, static_cast<int>(std::ceil(Length(right * size) / SheenStep)));
        const int down = std::max(1, static_cast<int>(std::ceil(Length(up * size) / SheenStep)));
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        for (int row = 0; row <= down; ++row)
            for (int column = 0; column <= across; ++column) {
                const Vec2 uv{static_cast<float>(column) / across, static_cast<float>(row) / down};
                mesh.AddVertex(corner(uv.x * 2 - 1, uv.y * 2 - 1), faceNormal, uv);
            }
        const auto at = [&](int column, int row) {
            return first + static_cast<std::uint32_t>(row * (across + 1) + column);
        };
        for (int row = 0; row < down; ++row)
            for (int column = 0; column < across; ++column)
                mesh.AddQuad(at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row));
    }
    return mesh;
}

/// The paint of the cockpit's flat parts: its slight gloss is a sheen worked out at the corners of a fine mesh.
std::shared_ptr<Material> Satin(Color paint) {
    auto material = Material::Lit(paint);
    material->Set("Sheen", 0.15f);
    return material;
}

SceneObject& Solid(SceneObject& parent, std::string_view name, Vec3 at, Vec3 size, Color paint) {
    SceneObject& part = parent.AddChild(name, at);
    part.Add<MeshRenderer>(FineBox(size), Satin(paint));
    return part;
}

/// A round-backed part along x, such as the glare shield: a flattened cylinder of the given extent.
SceneObject& Rounded(SceneObject& parent, std::string_view name, Vec3 at, Vec3 size, Color paint, float gloss = 0.3f) {
    SceneObject& holder = parent.AddChild(name, at);
    SceneObject& part = holder.AddChild("Shape");
    // The cylinder stands along y: turned onto x, its height is the width and its round faces up and forward.
    part.SetLocalEulerAngles({0, 0, 90});
    part.SetLocalScale({size.y, size.x, size.z});
    part.Add<MeshRenderer>(Shapes::Cylinder(0.5f, 0.5f, 1, 20), Material::Lit(paint, gloss));
    return holder;
}

/// A tube of the frame from one point to another.
SceneObject& Strut(SceneObject& parent, Vec3 from, Vec3 to, float thickness, Color paint) {
    const Vec3 along = to - from;
    SceneObject& strut = parent.AddChild("Strut", (from + to) / 2.0f);
    const Vec3 forward = Normalized(along);
    strut.SetLocalRotation(LookRotation(forward, std::abs(forward.y) > 0.95f ? AxisZ : AxisY));
    SceneObject& tube = strut.AddChild("Tube");
    tube.SetLocalEulerAngles({90, 0, 0});
    tube.Add<MeshRenderer>(Shapes::Cylinder(thickness / 2, thickness / 2, Length(along), 10),
                           Material::Lit(paint, 0.5f));
    return strut;
}

/// A flat post of a window frame from one point to another: `width` across the view of an eye at the origin, and
/// `depth` along it, so that it hides little of the view however close it is.
SceneObject& Post(SceneObject& parent, Vec3 from, Vec3 to, float width, float depth, Color paint) {
    const Vec3 along = to - from, middle = (from + to) / 2.0f;
    const Vec3 forward = Normalized(along);
    // Towards the eye, square to the post.
    const Vec3 toEye = Normalized(-middle - forward * Dot(-middle, forward));
    SceneObject& post = parent.AddChild("Post", middle);
    post.SetLocalRotation(LookRotation(forward, toEye));
    post.Add<MeshRenderer>(FineBox({width, depth, Length(along)}), Satin(paint));
    return post;
}

/// A side wall of the cockpit, its top from `front` beside the board back along the sill, which closes the cockpit
/// under it: no sky or sea shows between the consoles and the rails or the windows above them.
void AddWall(SceneObject& frame, const Fit& fit, Vec3 front, Vec3 back) {
    constexpr float Depth = 0.55f, Thickness = 0.02f;
    const Vec3 along = back - front;
    SceneObject& wall = frame.AddChild("Wall", (front + back) / 2.0f);
    wall.SetLocalRotation(LookRotation(Normalized(along), AxisY));
    wall.AddChild("Shape", {0, -Depth / 2, 0})
        .Add<MeshRenderer>(FineBox({Thickness, Depth, Length(along)}), Satin(fit.Paint * 0.9f));
}

/// A side console: a tub with a rounded top, rows of knobs and, on the left, the throttle.
void Console(SceneObject& frame, float side, float half, Color paint) {
    // Its outer edge against the wall.
    constexpr Vec3 Size{0.13f, 0.14f, 0.85f};
    const Vec3 at{side * (half - 0.03f), -0.46f, 0.2f};
    SceneObject& console = Solid(frame, "Console", at, Size, paint);
    SceneObject& top = console.AddChild("Top", {0, Size.y / 2, 0});
    top.SetLocalEulerAngles({0, 90, 0});
    Rounded(top, "Lid", {}, {Size.z, 0.03f, Size.x}, paint * 0.85f, 0.2f);
    const Color knob = Color::Hex(0x1E2226);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            console
                .AddChild("Knob", {(static_cast<float>(column) - 1) * Size.x / 4, Size.y / 2 + 0.015f,
                                   0.3f - static_cast<float>(row) * 0.14f})
                .Add<MeshRenderer>(Shapes::Cylinder(0.008f, 0.007f, 0.018f, 8), Material::Lit(knob, 0.4f));
    if (side > 0) return;
    SceneObject& throttle = console.AddChild("Throttle", {0.02f, Size.y / 2 + 0.05f, -0.1f});
    throttle.SetLocalEulerAngles({-15, 0, 0});
    throttle.Add<MeshRenderer>(Shapes::Box({0.014f, 0.1f, 0.014f}), Material::Lit(paint * 0.6f, 0.3f));
    throttle.AddChild("Grip", {0, 0.06f, 0})
        .Add<MeshRenderer>(Shapes::Box({0.03f, 0.035f, 0.05f}), Material::Lit(knob, 0.35f));
}

SceneObject& Glass(SceneObject& parent, std::string_view name, Vec3 at, Vec2 size, Vec3 angles) {
    SceneObject& glass = parent.AddChild(name, at);
    glass.SetLocalEulerAngles(angles);
    // Lit, so that a pane darkens with the sky at night, and glossy, so that it shows the sky at a low angle.
    auto pane = Material::Translucent("Lit", Blend::Alpha, {0.75f, 0.85f, 0.9f, 0.06f});
    pane->Set("Gloss", 0.8f);
    glass.Add<MeshRenderer>(Shapes::Quad(size), pane);
    return glass;
}

/// Rain on a pane: drops that land, sit and run back along it.
void AddRain(SceneObject& pane, Vec2 size) {
    ParticleStyle drops;
    drops.WorldSpace = false;
    drops.Box = {size.x, size.y, 0};
    drops.Rate = 40;
    drops.MaxParticles = 120;
    drops.Lifetime = {1.2f, 2.4f};
    drops.Size = {0.004f, 0.009f};
    drops.Speed = {0.0f, 0.02f};
    drops.ConeAngle = 5;
    drops.StartColor = {0.8f, 0.88f, 0.95f, 0.55f};
    drops.EndColor = {0.8f, 0.88f, 0.95f, 0};
    auto& rain = pane.AddChild("Rain", {0, 0, -0.005f}).Add<ParticleSystem>(drops);
    rain.Object().SetLocalEulerAngles({-90, 0, 0});
}

/// The horizon ball's paint: sky, ground, and a line at every ten degrees. The pilot looks down at the ball by
/// `viewDown` degrees, and so sees it from a little above: the horizon is painted that much higher. After dark the
/// lines light up, and the sky a little, by the alpha that the ball's own light reads.
std::shared_ptr<Texture> HorizonBall(float viewDown) {
    return PaintTexture(256, [viewDown](Vec2 uv) {
        const float pitch = (uv.y - 0.5f) * 180 - viewDown;
        const float fromLine = std::abs(std::remainder(pitch, 10.0f));
        if (std::abs(pitch) < 0.8f || (std::abs(pitch) < 35 && fromLine < 0.35f)) return Color{1, 1, 1, 0};
        return pitch > 0 ? Color::Hex(0x2F7FC8).WithAlpha(0.8f) : Color::Hex(0x6B4424);
    });
}

/// How much of its own paint each part of the cockpit shows after dark under the flood lamps, which light the
/// frame, the consoles and the boards from within as a real cockpit's do at night, so that the pilot sees them.
constexpr Color FloodLight{0.5f, 0.45f, 0.38f};

/// Lights every opaque part under `frame` that has no light of its own with the flood lamps: on a part without a
/// picture the whole of its night emission shows, which is its paint under the lamps.
void LightForNight(SceneObject& frame) {
    for (MeshRenderer* part : frame.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        Material& surface = *part->Surface;
        if (surface.Shader != "Lit" || surface.Blending != Blend::Opaque || surface.MainTexture ||
            surface.Values.contains("NightEmission"))
            continue;
        surface.Set("NightEmission", surface.Tint * FloodLight);
    }
}

class Board {
public:
    /// The board's levers are worked through `eye`.
    Board(SceneObject& frame, const Fit& fit, Camera& eye) : fit(fit) {
        SceneObject& board =
            Solid(frame, "Board", {0, BoardY, BoardZ}, {fit.Width, BoardHeight, BoardDepth}, fit.Paint);
        face = &board.AddChild("Instruments", {0, 0, -BoardDepth / 2 - 0.002f});
        face->SetLocalScale(Vec3(Millimetre));
        auto& panel = face->Add<Panel>();
        panel.InWorld = true;
        panel.EventCamera = &eye;
        ball = &board;
    }

    /// A round dial with its needle, from the face's middle.
    SceneObject& Dial(std::string_view name, Vec2 at, std::string_view face_, std::string_view needle = "dial_needle") {
        SceneObject& dial = face->AddChild(name, {at, 0});
        dial.Add<Sprite>("dial_face", Vec2(DialSize));
        dial.AddChild("Scale").Add<Sprite>(face_, Vec2(DialSize), Theme::Ink);
        SceneObject& hand = dial.AddChild("Needle");
        auto& pointer = hand.Add<Sprite>(needle, needle == "dial_needle" ? Vec2(6, 40) : Vec2(7, 28), Theme::Ink);
        pointer.Pivot = {0.5f, 0.1f};
        dial.AddChild("Hub").Add<Sprite>("dial_hub", Vec2(8));
        return hand;
    }

    void Airspeed(Vec2 at) {
        SceneObject& needle = Dial("Airspeed", at, "dial_speed");
        // The scale reads clockwise, against the needle's own sense.
        needle.Add<AnalogicSpeed>().RotationInverted = true;
        Caption("KNOTS", at + Vec2(0, -20));
        Text(at + Vec2(0, 16), 9).Object().Add<GUISpeed>();
    }

    void Altimeter(Vec2 at) {
        SceneObject& thousands = Dial("Altimeter", at, "dial_alt", "dial_needle_short");
        thousands.Add<AnalogicAlt>().RotationInverted = true;
        SceneObject& hundreds = thousands.Parent()->AddChild("Hundreds");
        hundreds.Add<Sprite>("dial_needle", Vec2(5, 40), Theme::Ink).Pivot = {0.5f, 0.1f};
        auto& fine = hundreds.Add<AnalogicAlt>();
        fine.mode100 = true;
        fine.RotationInverted = true;
        Caption("ALT", at + Vec2(0, -20));
        Text(at + Vec2(0, 16), 9).Object().Add<GUIAlt>();
    }

    /// A ball that stays level with the world behind a bezel on the face.
    void Horizon(Vec2 at) {
        // Half of it stands out of the board.
        const float radius = DialSize * 0.42f * Millimetre;
        const Vec3 centre{at.x * Millimetre, at.y * Millimetre, -BoardDepth / 2 + radius / 2};
        const Vec3 seen = Vec3(0, BoardY, BoardZ) + centre;
        const float viewDown = std::atan2(-seen.y, Length(Vec2(seen.x, seen.z))) * RadToDeg;
        auto material = Material::Lit(Color{}, 0.3f);
        material->MainTexture = HorizonBall(viewDown);
        material->Set("NightEmission", Color{0.85f, 0.85f, 0.8f});
        SceneObject& sphere = ball->AddChild("Horizon", centre);
        sphere.Add<MeshRenderer>(Shapes::Sphere(radius, 24), material);
        sphere.Add<ArtificialHorizont>();
        // Its marks stand just in front of the ball.
        face->AddChild("Bezel", {at, -radius / 2 / Millimetre - 1}).Add<Sprite>("dial_bezel", Vec2(DialSize));
    }

    void Compass(Vec2 at) {
        SceneObject& dial = face->AddChild("Compass", {at, 0});
        dial.Add<Sprite>("dial_face", Vec2(DialSize));
        SceneObject& card = dial.AddChild("Card");
        card.Add<Sprite>("dial_compass", Vec2(DialSize * 0.92f), Theme::Ink);
        card.Add<GUI_Compass>();
        SceneObject& target = dial.AddChild("ToTarget");
        auto& pointer = target.Add<GUI_Compass_Target>();
        pointer.PointTo = &target.AddChild("Pointer").Add<Sprite>("dial_needle", Vec2(5, 38), Theme::Amber);
        pointer.PointTo->Pivot = {0.5f, 0.1f};
        SceneObject& runway = dial.AddChild("Runway");
        runway.Add<Sprite>("radar_runway", Vec2(6, 44), Theme::Green);
        auto& heading = runway.Add<GUI_Compass_Target_Heading>();
        heading.HAlign = &runway.AddChild("Align").Add<Sprite>("radar_halign", Vec2(2, 30), Theme::Amber);
        dial.AddChild("Lubber", {0, DialSize / 2 - 6, 0}).Add<Sprite>("hud_caret_down", Vec2(8, 6), Theme::Amber);
        // The way to go in nautical miles, over the card.
        Text(at + Vec2(0, -18), 8).Object().Add<GUIDistance>();
    }

    /// A square display with the radar scope.
    void Radar(Vec2 at, float size) {
        SceneObject& display = face->AddChild("RadarDisplay", {at, 0});
        display.Add<Sprite>("display_frame", Vec2(size));
        display.AddChild("Scope").Add<Sprite>("radar_scope", Vec2(size * 0.9f));
        display.AddChild("Ownship").Add<Sprite>("radar_ownship", Vec2(6), Theme::Ink);
        constexpr float Range = 40000; // Metres at the rim.
        SceneObject& rotor = display.AddChild("Rotor");
        auto& scope = rotor.Add<GUIRadarHeading>();
        scope.Factor = Range / (size * 0.43f);
        scope.Limit = Range;
        scope.Target = &rotor.AddChild("Target").Add<Sprite>("radar_blip", Vec2(5), Theme::Amber).Object();
        // The runway turns against the nose, as the rotor does: on the rotor it would be turned twice.
        scope.Runway = &display.AddChild("Runway").Add<Sprite>("radar_runway", Vec2(5, 26), Theme::Green).Object();
        // The bar moves across the runway a tenth of a unit for each degree: a frame of its own makes that
        // millimetres.
        SceneObject& align = scope.Runway->AddChild("Align");
        align.SetLocalScale({12, 12, 1});
        scope.HAlign =
            &align.AddChild("Bar").Add<Sprite>("radar_halign", Vec2(1.5f, 20) / 12.0f, Theme::Amber).Object();
        for (SceneObject* part : {scope.Target.Get(), scope.Runway.Get(), scope.HAlign.Get()}) part->SetActive(false);
        Caption("RADAR", at + Vec2(0, -size / 2 + 5));
    }

    /// The bezel of a multi-function display around a screen: five push buttons along each edge.
    void Bezel(Vec2 at, float size) {
        constexpr int Buttons = 5;
        constexpr float Button = 9, Rim = 14;
        SceneObject& bezel = face->AddChild("Bezel", {at, 0.5f});
        bezel.Add<Sprite>("", Vec2(size + 2 * Rim), Color::Hex(0x202427));
        const float pitch = size / (Buttons + 1), edge = size / 2 + Rim / 2;
        for (int i = 0; i < Buttons; ++i) {
            const float along = (static_cast<float>(i) - (Buttons - 1) / 2.0f) * pitch;
            for (const Vec2 place : {Vec2(along, edge), Vec2(along, -edge), Vec2(edge, along), Vec2(-edge, along)})
                bezel.AddChild("Button", {place, -0.2f}).Add<Sprite>("", Vec2(Button), Color::Hex(0x5A6168));
        }
    }

    /// The glass of a display, behind a page of readouts laid on it.
    void Screen(Vec2 at, Vec2 size) { face->AddChild("Screen", {at, 0.2f}).Add<Sprite>("display_frame", size); }

    /// The lamps and the fuel.
    void Lamps(Vec2 at) {
        face->AddChild("Lens", {at, 0}).Add<Sprite>("IFLOLS_0", Vec2(20, 30)).Object().Add<GUIIflols>();
        face->AddChild("Limit", {at + Vec2(0, -28), 0}).Add<Sprite>("RADAR_0", Vec2(16)).Object().Add<GUIIls>();
        SceneObject& stall = face->AddChild("Stall", {at + Vec2(34, 24), 0});
        stall.Add<Sprite>("stall_lamp", Vec2(34, 12), Theme::Red);
        stall.Add<GUIStall>();
        Text(at + Vec2(34, 24), 6).Text = "STALL";
        face->AddChild("Fuel", {at + Vec2(34, -14), 0}).Add<Sprite>("FUEL_6", Vec2(12, 36)).Object().Add<GUIFuel>();
        Caption("FUEL", at + Vec2(34, -38));
    }

    /// Pressure arcs with their needles, and the temperature and oil beneath, one column for each engine.
    void Engines(Vec2 at) {
        const Gradient healthy{{{0, Theme::Green}, {0.75f, Theme::Green}, {0.9f, Theme::Amber}, {1, Theme::Red}}};
        const Gradient oil{{{0, Theme::Red}, {0.4f, Theme::Amber}, {0.6f, Theme::Green}, {1, Theme::Green}}};
        constexpr float Pitch = 34;
        for (int engine = 0; engine < fit.Engines; ++engine) {
            const Vec2 place = at + Vec2((static_cast<float>(engine) - (fit.Engines - 1) / 2.0f) * Pitch, 0);
            SceneObject& gauge = face->AddChild(fmt::format("Engine{}", engine + 1), {place, 0});
            gauge.Add<Sprite>("dial_face", Vec2(30));
            auto& arc = gauge.AddChild("Arc").Add<Sprite>("gauge_arc", Vec2(26));
            arc.Filling = Sprite::Fill::Anticlockwise;
            SceneObject& needle = gauge.AddChild("Needle");
            needle.Add<Sprite>("gauge_needle", Vec2(3, 13), Theme::Ink).Pivot = {0.5f, 0.08f};
            auto& psi = needle.Add<GUI_Engine_PSI_Display>();
            psi.engineIndex = engine;
            psi.gradient = healthy;
            psi.Arc = &arc;

            auto& temperature = Text(place + Vec2(0, -24), 8).Object().Add<GUI_Engine_Temp_Label>();
            temperature.engineIndex = engine;
            temperature.gradient = healthy;
            auto& pressure = Text(place + Vec2(0, -34), 8).Object().Add<GUI_Engine_Oil_Label>();
            pressure.engineIndex = engine;
            pressure.gradient = oil;

            EngineSwitch<GUI_EngineSwitch>("FireSwitch", engine, place + Vec2(-7, -48));
            EngineSwitch<GUI_FuelSwitch>("FuelSwitch", engine, place + Vec2(7, -48));
            Caption("FIRE FUEL", place + Vec2(0, -60));
        }
        Caption("PSI  TEMP  OIL", at + Vec2(0, 22));
    }

    /// A lever under an engine's column, by which a pilot practises a failure: a fire, or a fuel line cut.
    template <class Binding>
    void EngineSwitch(std::string_view name, int engine, Vec2 at) {
        constexpr Vec2 Size{10, 15};
        SceneObject& object = face->AddChild(fmt::format("{}{}", name, engine + 1), {at, -0.5f});
        object.AddChild("Background").Add<Sprite>("control_lever_up", Size);
        object.AddChild("Checkmark").Add<Sprite>("control_lever_down", Size);
        object.Add<TouchArea>(Size);
        auto& lever = object.Add<SingleControlManager_Switch>();
        lever.manageSizeAndPos = false;
        lever.ForceShow = true;
        object.Add<Binding>().engineIndex = engine;
    }

    Label& Text(Vec2 at, float size) {
        auto& label = face->AddChild("Text", {at, -0.5f}).Add<Label>("", size, Theme::Green);
        label.Face = Typeface::Mono;
        return label;
    }

    void Caption(std::string_view text, Vec2 at) {
        auto& label = face->AddChild("Caption", {at, -0.5f}).Add<Label>(text, 6, Theme::Muted);
        label.Face = Typeface::Bold;
    }

    const Fit& fit;
    SceneObject* face;
    SceneObject* ball;
};

/// How far each pilot's column of instruments and yoke stands from the middle of a transport's board, in
/// millimetres: the outer dials keep to the board.
float PilotColumn(const Fit& fit) {
    constexpr float Column = 300, ToOuterEdge = 95 + DialSize / 2 + 5;
    return std::min(Column, fit.Width / 2 / Millimetre - ToOuterEdge);
}

/// Instruments by family: round dials in a row on the older boards, displays with standby dials on the newer.
void Equip(Board& board, const Fit& fit) {
    const float half = fit.Width / 2 / Millimetre;
    switch (fit.Kind) {
    case Family::ModernFighter:
        board.Bezel({-half + 70, 20}, 100);
        board.Radar({-half + 70, 20}, 100);
        board.Horizon({0, 55});
        board.Airspeed({-90, -45});
        board.Altimeter({90, -45});
        board.Compass({0, -45});
        // The engines' page on a display of its own, as wide as their columns and their captions.
        board.Screen({half - 80, 36}, {std::max(60.0f, static_cast<float>(fit.Engines) * 34 + 8), 92});
        board.Engines({half - 80, 55});
        board.Lamps({half - 90, -50});
        break;
    case Family::OlderJet:
    case Family::VerticalJet:
        board.Airspeed({-100, 45});
        board.Horizon({0, 45});
        board.Altimeter({100, 45});
        board.Compass({0, -50});
        board.Radar({-110, -50}, 80);
        board.Engines({110, -35});
        board.Lamps({half - 60, 55});
        break;
    case Family::Transport: {
        const float pilot = PilotColumn(fit);
        for (const float side : {-1.0f, 1.0f}) {
            board.Airspeed({side * pilot - 95, 45});
            board.Horizon({side * pilot, 45});
            board.Altimeter({side * pilot + 95, 45});
        }
        board.Compass({-pilot, -50});
        board.Radar({pilot, -50}, 90);
        board.Engines({0, 20});
        board.Lamps({-150, -50});
        break;
    }
    }
}

/// An arch of tube across x from foot to foot: `height` above the feet at its crown, which lies `lean` metres
/// along z from them. One mesh, which draws at once and bends smoothly.
void Arch(SceneObject& parent, Vec3 feet, float halfWidth, float height, float lean, float thickness, Color paint) {
    constexpr int Segments = 24;
    const auto point = [&](int i) {
        const float angle = Pi * static_cast<float>(i) / Segments, rise = std::sin(angle);
        return feet + Vec3(std::cos(angle) * halfWidth, rise * height, rise * lean);
    };
    Mesh tube;
    for (int i = 0; i < Segments; ++i) {
        const Vec3 from = point(i), to = point(i + 1), along = to - from;
        const Vec3 forward = Normalized(along);
        // A cylinder stands along y: laid along the segment, a little longer so that the joints close.
        const Mat4 pose = glm::translate(Mat4(1), (from + to) / 2.0f) *
                          glm::mat4_cast(LookRotation(forward, std::abs(forward.y) > 0.95f ? AxisZ : AxisY)) *
                          glm::rotate(Mat4(1), glm::radians(90.0f), AxisX);
        tube.Append(Shapes::Cylinder(thickness / 2, thickness / 2, Length(along) + thickness / 4, 10), pose);
    }
    parent.AddChild("Arch").Add<MeshRenderer>(std::move(tube), Material::Lit(paint, 0.5f));
}

/// The glass of the head-up display over the coaming, in its frame, with the symbology on it: a ladder that lies on
/// the world's horizon, the waterline, the heading, the speed and the altitude.
void AddCombiner(SceneObject& frame, Color metal) {
    constexpr Vec3 At{0, -0.02f, 0.585f};
    constexpr Vec2 Size{0.22f, 0.16f};
    const float half = Size.x / 2;
    // Two posts from the coaming, and the glass between them.
    for (const float side : {-1.0f, 1.0f})
        Strut(frame, {side * half, BoardY + BoardHeight / 2 + 0.02f, At.z + 0.03f},
              {side * half, At.y + Size.y / 2, At.z}, 0.006f, metal * 0.8f);
    Glass(frame, "Combiner", At, Size, {-6, 0, 0}).Get<MeshRenderer>()->Surface->Tint = {0.45f, 1, 0.65f, 0.10f};

    // The symbology is laid out in millimetres about the line of sight, which crosses the glass level with the eye.
    SceneObject& glass = frame.AddChild("Symbology", {0, 0, At.z - 0.002f});
    glass.SetLocalScale(Vec3(Millimetre));
    auto& panel = glass.Add<Panel>();
    panel.InWorld = true;
    const Vec2 low = (Vec2(At) - Size / 2.0f) / Millimetre;
    panel.Clip = Rect{low, Size / Millimetre};
    const auto symbol = [](SceneObject& parent, std::string_view sprite, Vec2 at, Vec2 size) -> Sprite& {
        return parent.AddChild("Symbol", {at, 0}).Add<Sprite>(sprite, size, Theme::Green);
    };
    const auto figure = [](SceneObject& parent, Vec2 at, float size) -> Label& {
        auto& label = parent.AddChild("Figure", {at, 0}).Add<Label>("", size, Theme::Green);
        label.Face = Typeface::Mono;
        return label;
    };

    // A degree seen from the eye, in millimetres on the glass.
    const float perDegree = At.z * std::tan(DegToRad) / Millimetre;
    SceneObject& rungs = AddLadderFrame(glass, perDegree);
    symbol(rungs, "hud_horizon", {}, {300, 2.5f});
    for (int degrees = -30; degrees <= 30; degrees += 5) {
        if (degrees == 0) continue;
        const float y = static_cast<float>(degrees) * perDegree;
        symbol(rungs, degrees > 0 ? "hud_rung" : "hud_rung_down", {0, y}, {80, 7}).FlipY = degrees < 0;
        if (degrees % 10 == 0)
            for (const float side : {-1.0f, 1.0f})
                figure(rungs, {side * 50, y}, 9).Text = std::to_string(std::abs(degrees));
    }
    symbol(glass, "hud_waterline", {}, {32, 9});

    // The heading strip turns at a degree for every 8 mm, whatever its own scale.
    SceneObject& heading = glass.AddChild("Heading", {0, 40, 0});
    heading.SetLocalScale(Vec3(0.4f));
    SceneObject& strip = heading.AddChild("Strip");
    strip.Add<GUI_HUD_Compass>();
    for (int degrees = -30; degrees <= 390; degrees += 10) {
        const float x = static_cast<float>(degrees) * GUI_HUD_Compass::UnitsPerDegree;
        symbol(strip, "", {x, -10}, {5, 16});
        figure(strip, {x, 14}, 24).Text = fmt::format("{:02}", ((degrees + 360) % 360) / 10);
    }
    symbol(heading, "hud_caret_down", {0, -26}, {14, 11});

    symbol(glass, "hud_box", {-64, -8}, {36, 15});
    figure(glass, {-64, -8}, 10).Object().Add<GUI_CurrentSpeed_Label>();
    symbol(glass, "hud_box", {64, -8}, {42, 15});
    figure(glass, {64, -8}, 10).Object().Add<GUI_CurrentAltidute_Label>();
}

/// The headbox of the ejection seat behind the pilot, with its firing handle's loop on top.
void AddSeat(SceneObject& frame, Color paint) {
    SceneObject& seat = Solid(frame, "Seat", {0, -0.08f, -0.36f}, {0.4f, 0.5f, 0.12f}, paint * 0.6f);
    Solid(seat, "Headbox", {0, 0.3f, -0.02f}, {0.3f, 0.16f, 0.18f}, paint * 0.8f);
    Solid(seat, "Pad", {0, 0.2f, 0.07f}, {0.2f, 0.16f, 0.04f}, Color::Hex(0x2B2A28));
    const Color warning = Color::Hex(0xD9B030);
    for (const float side : {-1.0f, 1.0f})
        Strut(seat, {side * 0.08f, 0.38f, 0.02f}, {side * 0.06f, 0.44f, 0.05f}, 0.012f, warning);
    Strut(seat, {-0.06f, 0.44f, 0.05f}, {0.06f, 0.44f, 0.05f}, 0.012f, warning);
    for (const float side : {-1.0f, 1.0f})
        Strut(seat, {side * 0.21f, -0.2f, 0.0f}, {side * 0.21f, 0.26f, 0.0f}, 0.03f, paint * 0.45f);
}

/// A windscreen in one piece ahead of a bubble canopy, or in three between two posts on the older jets; the
/// canopy's bow over the head and its sills open with it about its back.
void AddJetFrame(SceneObject& frame, const Fit& fit) {
    const float half = fit.Width / 2;
    const Color metal = fit.Paint * 1.3f;
    const Vec3 feet{0, BoardY + BoardHeight / 2 + 0.02f, BoardZ};
    constexpr float ScreenHeight = 0.3f, ScreenLean = -0.16f;
    Arch(frame, feet, half * 0.95f, ScreenHeight, ScreenLean, 0.016f, metal);
    if (fit.Kind == Family::OlderJet)
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * half * 0.42f;
            const float rise = std::sqrt(1 - 0.42f * 0.42f / 0.95f / 0.95f);
            Strut(frame, feet + Vec3(x, 0, 0), feet + Vec3(x, rise * ScreenHeight, rise * ScreenLean), 0.014f, metal);
        }
    SceneObject& front = Glass(frame, "glassfront", {0, 0.04f, 0.56f}, {fit.Width * 0.8f, 0.36f}, {-32, 0, 0});
    AddRain(front, {fit.Width * 0.8f, 0.36f});

    // The tub's walls, back past the seat, their tops a little under the canopy's rails.
    for (const float side : {-1.0f, 1.0f})
        AddWall(frame, fit, {side * (half + 0.015f), feet.y - 0.03f, BoardZ}, {side * (half + 0.1f), -0.21f, -0.6f});

    SceneObject& hinge = frame.AddChild("Canopy", {0, 0.05f, -0.55f});
    auto& move = hinge.Add<CockpitMove>();
    move.SetEnabled(false);
    hinge.Add<AudioSource>("Audio/Effects/Canopy");
    // In the hinge's frame, which lies behind and above the head.
    Arch(hinge, {0, -0.25f, 0.45f}, half + 0.1f, 0.42f, 0.04f, 0.026f, metal);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 front_{side * half * 0.95f, feet.y - 0.05f, feet.z + 0.5f}, back{side * (half + 0.1f), -0.25f, 0.0f};
        Strut(hinge, front_, back, 0.022f, metal * 0.8f);
    }
    SceneObject& canopy = Glass(hinge, "glasscanopy", {0, 0.3f, 0.6f}, {fit.Width * 1.1f, 0.8f}, {-80, 0, 0});
    AddRain(canopy, {fit.Width, 0.7f});

    if (fit.Kind != Family::OlderJet) AddCombiner(frame, metal);
    AddSeat(frame, fit.Paint);
}

/// The panel over the pilots' heads: modules of switches under white legends, which light up after dark.
std::shared_ptr<Texture> OverheadPaint() {
    return PaintTexture(256, [](Vec2 uv) {
        constexpr Vec2 Modules{6, 5};
        const Vec2 cell = glm::fract(uv * Modules), module = glm::floor(uv * Modules);
        const Color base = Color::Hex(0x5C636B);
        if (cell.x < 0.04f || cell.y < 0.04f) return base * 0.6f;
        // Three switches a module, each under its legend.
        const float seed = std::fmod(module.x * 7 + module.y * 3, 5.0f);
        const float switchX = std::abs(std::fmod(cell.x * 3, 1.0f) - 0.5f);
        // A toggle seen from below: its bat, and the round base it stands in.
        if (cell.y > 0.36f && cell.y < 0.52f && switchX < 0.05f) return Color::Hex(0xC8CCD0);
        if (cell.y > 0.3f && cell.y < 0.4f && switchX < 0.1f) return Color::Hex(0x1C1F22);
        if (cell.y > 0.68f && cell.y < 0.76f && switchX < 0.3f - seed * 0.03f) return Color{0.92f, 0.92f, 0.88f, 0};
        if (seed < 1 && cell.y > 0.1f && cell.y < 0.2f && switchX < 0.2f) return Color{0.95f, 0.7f, 0.2f, 0};
        return base;
    });
}

/// A yoke in front of a pilot: its column from the floor and a wheel whose two horns rise either side of its hub,
/// high enough over the lower panel for the pilot to see the whole of it.
void AddYoke(SceneObject& frame, float x, Color paint) {
    constexpr float Reach = 0.12f, Rise = 0.11f; ///< Of each horn from the hub, metres.
    const Vec3 top{x, -0.34f, 0.5f};
    Strut(frame, {x, -0.85f, 0.56f}, top + Vec3(0, -0.02f, 0.03f), 0.04f, paint * 0.6f);
    const Color grip = Color::Hex(0x24272B), plate = Color::Hex(0x8A8F94);
    SceneObject& wheel = frame.AddChild("Yoke", top);
    // Its face leans back towards the pilot.
    wheel.SetLocalEulerAngles({-12, 0, 0});
    Solid(wheel, "Hub", {}, {0.09f, 0.055f, 0.045f}, grip);
    Solid(wheel, "Plate", {0, 0.003f, -0.024f}, {0.055f, 0.03f, 0.004f}, plate);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 elbow{side * Reach, -0.02f, 0}, tip{side * (Reach + 0.01f), Rise, 0};
        Strut(wheel, {side * 0.04f, 0, 0}, elbow, 0.02f, grip);
        Strut(wheel, elbow, tip, 0.026f, grip);
        Strut(wheel, tip, {side * (Reach - 0.02f), Rise + 0.012f, 0}, 0.022f, grip);
        // A switch under the thumb.
        Solid(wheel, "Switch", {side * (Reach - 0.008f), Rise - 0.02f, -0.012f}, {0.01f, 0.01f, 0.008f}, plate);
    }
}

/// The throttles on the pedestal between the seats: one lever an engine.
void AddPedestal(SceneObject& frame, const Fit& fit) {
    SceneObject& pedestal = Solid(frame, "Pedestal", {0, -0.52f, 0.4f}, {0.24f, 0.2f, 0.4f}, fit.Paint * 0.7f);
    constexpr float Pitch = 0.045f;
    for (int engine = 0; engine < fit.Engines; ++engine) {
        const float x = (static_cast<float>(engine) - static_cast<float>(fit.Engines - 1) / 2) * Pitch;
        SceneObject& lever = pedestal.AddChild("Throttle", {x, 0.15f, 0});
        lever.SetLocalEulerAngles({-20, 0, 0});
        lever.Add<MeshRenderer>(Shapes::Box({0.01f, 0.12f, 0.012f}), Material::Lit(Color::Grey(0.7f), 0.4f));
        lever.AddChild("Knob", {0, 0.065f, 0})
            .Add<MeshRenderer>(Shapes::Box({0.032f, 0.022f, 0.03f}), Material::Lit(Color::Hex(0x202326), 0.4f));
    }
}

/// A transport's flight deck: windows between flat posts, the overhead panel, two yokes and the pedestal.
void AddFlightDeck(SceneObject& frame, const Fit& fit) {
    const float half = fit.Width / 2;
    const Color post = fit.Paint * 0.9f, metal = fit.Paint * 1.3f;
    for (const float side : {-1.0f, 0.0f, 1.0f})
        Post(frame, {side * half, -0.12f, 0.64f}, {side * half * 0.9f, 0.34f, 0.52f}, 0.014f, 0.04f, post);
    for (const float side : {-1.0f, 1.0f}) {
        Post(frame, {side * (half + 0.06f), -0.12f, 0.6f}, {side * (half + 0.12f), 0.3f, -0.2f}, 0.016f, 0.04f, post);
        Post(frame, {side * half, -0.14f, 0.64f}, {side * (half + 0.12f), -0.14f, -0.2f}, 0.03f, 0.03f, post);
        AddWall(frame, fit, {side * (half + 0.015f), -0.15f, BoardZ}, {side * (half + 0.125f), -0.15f, -0.3f});
        AddYoke(frame, side * PilotColumn(fit) * Millimetre, fit.Paint);
    }
    Solid(frame, "Roof", {0, 0.42f, 0.1f}, {fit.Width + 0.3f, 0.04f, 0.9f}, metal * 0.7f);
    // Its front edge stands over the windscreen's top, in sight.
    SceneObject& overhead = Solid(frame, "Overhead", {0, 0.355f, 0.275f}, {0.62f, 0.04f, 0.46f}, fit.Paint * 0.8f);
    overhead.SetLocalEulerAngles({11, 0, 0});
    auto paint = Material::Lit(Color{}, 0.2f);
    paint->MainTexture = OverheadPaint();
    paint->Set("NightEmission", Color{0.9f, 0.85f, 0.7f});
    SceneObject& face = overhead.AddChild("Face", {0, -0.021f, 0});
    face.SetLocalEulerAngles({-90, 0, 0});
    face.Add<MeshRenderer>(Shapes::Quad({0.6f, 0.44f}), paint);
    AddPedestal(frame, fit);

    SceneObject& front = Glass(frame, "glassfront", {0, 0.11f, 0.6f}, {fit.Width, 0.48f}, {-15, 0, 0});
    AddRain(front, {fit.Width, 0.48f});
}

/// The frame of the windscreen and a canopy that opens about its back, or the fixed windows of a transport.
void AddFrame(SceneObject& frame, const Fit& fit) {
    // The glare shield: a rounded hood over the board that catches the light along its lip.
    Rounded(frame, "Coaming", {0, BoardY + BoardHeight / 2 + 0.002f, BoardZ - 0.04f},
            {fit.Width + 0.06f, 0.036f, 0.18f}, fit.Paint * 0.7f, 0.35f);
    for (const float side : {-1.0f, 1.0f}) Console(frame, side, fit.Width / 2, fit.Paint);
    if (fit.Kind == Family::Transport) AddFlightDeck(frame, fit);
    else AddJetFrame(frame, fit);
}

void RegisterCockpit(const Fit& fit) {
    Scene::RegisterTemplate(fmt::format("Aircrafts/{}/Cockpit", fit.Id), [&fit](SceneObject& root) {
        root.Layer = Layers::Cockpit;
        SceneObject& frame = root.AddChild("Frame");
        frame.Add<CockpitOrientation>().IsCamera = true;

        // The head comes first: it moves with the load.
        SceneObject& head = frame.AddChild("Head");
        SceneObject& eye = head.AddChild("innercockpitcamera");
        auto& camera = eye.Add<Camera>();
        camera.Layers = MaskOf(Layers::Cockpit);
        camera.Clearing = Camera::Clear::DepthOnly;
        camera.Depth = 10;
        camera.NearClip = 0.05f;
        camera.FarClip = 20;
        camera.FieldOfView = 70;
        camera.UseFog = false;
        eye.Add<CameraCockpitTouch>();

        Board board(frame, fit, camera);
        Equip(board, fit);
        AddFrame(frame, fit);
        LightForNight(frame);
    });
}

} // namespace

void RegisterCockpits() {
    for (const Fit& fit : Fits) RegisterCockpit(fit);
    RegisterTargetMark();
}

} // namespace torvane
