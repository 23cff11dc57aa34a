#include "content/cockpit/Overlay.h"

#include "cockpit/ApproachAids.h"
#include "cockpit/Hud.h"
#include "cockpit/Instruments.h"
#include "cockpit/Readouts.h"
#include "cockpit/TargetMarks.h"
#include "content/flight/FlightKit.h"
#include "content/ui/Kit.h"
#include "controls/ControlPanelManager.h"
#include "controls/SingleControlManager.h"
#include "controls/widgets/Displays.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/scene/Layers.h"
#include "levels/Manager.h"

#include <cmath>
#include <fmt/format.h>

namespace torvane {

namespace {

constexpr Color Hud = Theme::Green;
constexpr float HudFont = 20, SmallFont = 15;

/// Through the cockpit camera's 70 degrees, so that the ladder lies on the world's horizon.
const float LadderUnitsPerDegree = Canvas::Height / 2 / std::tan(35 * DegToRad) * DegToRad;

/// The tapes: a label every `stepValue`, two label steps apart, and ten repeats of the tick texture between them.
constexpr float TapeLabelStep = -24, SpeedLabelStep = -20, TapeHeight = 240, TapeWidth = 64, TapeGap = 360;
constexpr int TapeLabels = 7;

Label& HudText(SceneObject& parent, Vec2 at, float size = HudFont, Vec2 pivot = Pivots::Center) {
    Label& label = Kit::Readout(parent, "", at, size, pivot);
    label.Tint = Hud;
    // A faint shadow keeps the figures readable against a white cloud or a grey sky.
    label.Shadow = Theme::Night.WithAlpha(0.85f);
    return label;
}

Sprite& HudShape(SceneObject& parent, std::string_view sprite, Vec2 at, Vec2 size) {
    return Kit::Shape(parent, sprite, at, size, Hud);
}

/// A window that shows only what lies within `size` about its middle.
SceneObject& Window(SceneObject& parent, std::string_view name, Vec2 at, Vec2 size) {
    SceneObject& window = Kit::Group(parent, name, at);
    window.Add<Panel>().Clip = Rect{-size / 2.0f, size};
    return window;
}

/// Half a turn of pitch from the nadir at the bottom to the zenith at the top, with the horizon at the middle: the
/// ground under it is washed dark, so that which way is down shows at a glance, and the sky is left clear.
std::shared_ptr<Texture> HorizonWash() {
    constexpr float Wash = 0.16f, Blur = 0.02f;
    return PaintTexture(64, [](Vec2 uv) { return Theme::Night.WithAlpha(Wash * SmoothStep(0.5f, 0.5f - Blur, uv.y)); });
}

/// Over the whole screen, so that no edge of the wash shows across the ground: as wide as the diagonal of the widest
/// screen, 32:9.
void AddHorizon(SceneObject& hud) {
    constexpr float Width = 3000;
    SceneObject& horizon = hud.AddChild("Horizon");
    horizon.Add<Picture>(HorizonWash(), Vec2(Width, 180 * LadderUnitsPerDegree)).Depth = -1;
    horizon.Add<GUI_HorizontalHudTexture>();
}

void AddLadder(SceneObject& hud) {
    AddHorizon(hud);
    SceneObject& window = Window(hud, "Ladder", {}, {520, 380});
    SceneObject& ladder = AddLadderFrame(window, LadderUnitsPerDegree);

    HudShape(ladder, "hud_horizon", {}, {1400, 4});
    for (int degrees = -85; degrees <= 85; degrees += 5) {
        if (degrees == 0) continue;
        const float y = degrees * LadderUnitsPerDegree;
        const bool major = degrees % 10 == 0;
        const Vec2 size = major ? Vec2(260, 16) : Vec2(160, 10);
        Sprite& rung = HudShape(ladder, degrees > 0 ? "hud_rung" : "hud_rung_down", {0, y}, size);
        rung.FlipY = degrees < 0;
        if (!major) continue;
        for (const float side : {-1.0f, 1.0f})
            HudText(ladder, {side * 156, y}, SmallFont).Text = std::to_string(std::abs(degrees));
    }
}

void AddHeadingStrip(SceneObject& hud) {
    SceneObject& window = Window(hud, "Heading", {0, 288}, {440, 56});
    HudShape(window, "hud_caret_down", {0, -22}, {14, 11});
    SceneObject& strip = window.AddChild("Strip");
    strip.Add<GUI_HUD_Compass>();
    // Far enough either side that a heading near north shows its neighbours.
    for (int degrees = -30; degrees <= 390; degrees += 5) {
        const float x = degrees * GUI_HUD_Compass::UnitsPerDegree;
        const bool major = degrees % 10 == 0;
        HudShape(strip, "", {x, major ? -6.0f : -9.0f}, {2, major ? 12.0f : 6.0f});
        if (major) HudText(strip, {x, 12}, SmallFont).Text = fmt::format("{:03}", (degrees + 360) % 360);
    }
}

void AddBankScale(SceneObject& hud) {
    constexpr float ArcRadius = 200, ScaleY = 226;
    HudShape(hud, "hud_bank_scale", {0, ScaleY}, {400, 72});
    // The arc's centre lies below the drawing.
    SceneObject& pivot = Kit::Group(hud, "Bank", {0, ScaleY + 36 - 210});
    pivot.Add<GUI_HUD_Bank>();
    HudShape(pivot, "hud_bank_pointer", {0, ArcRadius - 12}, {14, 11});
}

void AddFlightPath(SceneObject& hud) {
    HudShape(hud, "hud_waterline", {}, {60, 15});
    SceneObject& marker = Kit::Group(hud, "FlightPath");
    marker.Add<hudfpm>();
    marker.Add<Sprite>("hud_fpm", Vec2(56, 28), Hud);
}

/// Ticks along one side of a tape: a long one for each repeat and a short one halfway.
std::shared_ptr<Texture> TapeTicks(bool right) {
    return PaintTexture(64, [right](Vec2 uv) {
        const float x = right ? uv.x : 1 - uv.x;
        const bool major = uv.y < 0.09f && x > 0.45f, minor = uv.y > 0.5f && uv.y < 0.59f && x > 0.72f;
        return major || minor ? Color{} : Color{}.WithAlpha(0);
    });
}

/// A tape of `stepValue` a label, its labels `2 * labelStep` units apart.
template <class Kind>
Kind& AddTape(SceneObject& parent, std::string_view name, float x, int stepValue, float labelStep, bool ticksRight) {
    SceneObject& window = Window(parent, name, {x, 0}, {TapeWidth + 60, TapeHeight});
    window.Add<Sprite>("", Vec2(TapeWidth + 60, TapeHeight), Theme::Night.WithAlpha(0.35f)).Depth = -1;
    SceneObject& tape = window.AddChild("Tape");
    tape.Add<Picture>(TapeTicks(ticksRight), Vec2(TapeWidth, TapeHeight)).Tint = Hud;

    // The labels come first: the tape's first child.
    SceneObject& labels = tape.AddChild("Labels");
    const float side = ticksRight ? -12 : 12;
    for (int i = 0; i < TapeLabels; ++i)
        HudText(labels, {side, -labelStep * (2.5f - static_cast<float>(i)) * 2}, SmallFont);

    Kind& ruler = tape.Add<Kind>();
    ruler.stepValue = stepValue;
    ruler.ratio = 2.0f / static_cast<float>(stepValue);
    ruler.labelStep = labelStep;
    // A repeat of the ticks for each half step, as the labels move.
    ruler.textureV = TapeHeight / std::abs(labelStep);
    // The ruler moves the target's pointer up and down the middle of the tape; its mark stands at the tick side.
    SceneObject& pointer = Kit::Group(tape, "Target");
    Sprite& mark =
        HudShape(pointer, "hud_pointer_target", {ticksRight ? TapeWidth / 2 + 8 : -TapeWidth / 2 - 8, 0}, {12, 20});
    mark.FlipX = ticksRight;
    mark.Tint = Theme::Amber;
    ruler.targetValue = &pointer;
    return ruler;
}

/// A coarse scale on the tape's outer edge that slides with the same reading: a mark and its figure every `pitch`
/// units of the strip, which stand for one `step` of the reading, up to `top`.
template <class Kind>
void AddLevelStrip(SceneObject& tape, float x, int step, int top, float pitch) {
    constexpr float Faint = 0.6f;
    SceneObject& column = Kit::Group(tape, "Column", {x, 0});
    SceneObject& strip = column.AddChild("Strip");
    strip.Add<Kind>();
    const float side = x < 0 ? 1 : -1;
    for (int mark = 0; mark * step <= top; ++mark) {
        const float y = static_cast<float>(mark) * pitch;
        HudShape(strip, "", {side * 12, y}, {8, 2}).Tint = Hud.WithAlpha(Faint);
        HudText(strip, {-side * 2, y}, 11).Text = std::to_string(mark * step);
    }
}

/// Something that a lesson points at: a control of the panel, by its name, with a hidden frame for each of the
/// verbs by which the lesson names its parts.
SceneObject& Pointed(SceneObject& parent, std::string_view name, Vec2 at = {}) {
    SceneObject& object = Kit::Group(parent, name, at);
    object.Add<SingleControlManager>().manageSizeAndPos = false;
    return object;
}

/// The box at the middle of a tape with the present value, which a lesson may point at.
SceneObject& AddValueBox(SceneObject& parent, std::string_view name, Vec2 at, float width) {
    SceneObject& box = Pointed(parent, name, at);
    FlightKit::Glow(box, "Value", {width, 34});
    // Over the tape, which is a panel of its own.
    box.Add<Panel>().Depth = 1;
    box.Add<Sprite>("", Vec2(width, 34), Theme::Night.WithAlpha(0.85f));
    HudShape(box, "hud_box", {}, {width, 34});
    return box;
}

void AddSpeedSide(SceneObject& levels, SceneObject& numbers) {
    // A unit a knot, as the hundreds beside it run, so that each of their figures stands level with the tape's.
    GUI_Ruler& tape = AddTape<GUI_Ruler_Speed>(levels, "SpeedTape", -TapeGap, 40, SpeedLabelStep, true);
    // Hundreds of knots.
    AddLevelStrip<GUI_CurrentSpeed_Levels>(*tape.Object().Parent(), -TapeWidth / 2 - 12, 100, 1500, 100);
    SceneObject& box = AddValueBox(numbers, "Speed", {-TapeGap - 6, 0}, 84);
    HudText(box, {}).Object().Add<GUI_CurrentSpeed_Label>();
    HudText(numbers, {-TapeGap, TapeHeight / 2 + 26}, SmallFont).Object().Add<GUI_Target_Speed_Label>();
    HudText(numbers, {-TapeGap, TapeHeight / 2 + 46}, 13).Text = "KT";

    // The trend hangs from the middle of the tape's inner edge.
    SceneObject& trend = Kit::Group(levels, "Trend", {-TapeGap + TapeWidth / 2 + 36, 0});
    auto& bar = trend.Add<Sprite>("hud_trend", Vec2(6, 0), Hud);
    bar.Pivot = Pivots::Bottom;
    auto& delta = trend.Add<GUI_CurrentSpeedDelta>();
    delta.scale = 10;
    delta.maxLenght = TapeHeight / 2;

    SceneObject& stall = Kit::Group(numbers, "Stall", {-TapeGap, -TapeHeight / 2 - 28});
    stall.Add<Sprite>("stall_lamp", Vec2(84, 26), Theme::Red);
    Label& legend = Kit::Readout(stall, "STALL", {}, SmallFont);
    legend.Tint = Hud.WithAlpha(0.45f);
    stall.Add<GUIStall>().Legend = &legend;
}

void AddAltitudeSide(SceneObject& levels, SceneObject& numbers) {
    GUI_Ruler& tape = AddTape<GUI_Ruler_Alt>(levels, "AltitudeTape", TapeGap, 400, TapeLabelStep, false);
    // Thousands of feet, a mark every two: a coarser scale than the tape's, which agrees with it at the middle only.
    AddLevelStrip<GUI_CurrentAltidute_Levels>(*tape.Object().Parent(), TapeWidth / 2 + 12, 2, 60, 50);
    SceneObject& box = AddValueBox(numbers, "Altitude", {TapeGap + 6, 0}, 96);
    auto& thousands = HudText(box, {-2, 0}, HudFont, Pivots::Right).Object().Add<GUI_CurrentAltidute_Label>();
    thousands.Mode = GUI_CurrentAltidute_Label::AltitudeMode::Kilo;
    auto& hundreds = HudText(box, {0, -2}, SmallFont, Pivots::Left).Object().Add<GUI_CurrentAltidute_Label>();
    hundreds.Mode = GUI_CurrentAltidute_Label::AltitudeMode::Kilo_Part;
    HudText(numbers, {TapeGap, TapeHeight / 2 + 26}, SmallFont).Object().Add<GUI_Target_Altidute_Label>();
    HudText(numbers, {TapeGap, TapeHeight / 2 + 46}, 13).Text = "FT";

    // The climb and the descent beside the tape, to 6,000 ft/min and beyond.
    constexpr float ScaleX = TapeGap + TapeWidth / 2 + 40, Travel = TapeHeight / 2 - 10;
    HudShape(levels, "", {ScaleX, 0}, {2, 2 * Travel}).Tint = Hud.WithAlpha(0.5f);
    for (const float y : {-Travel, -Travel / 2, 0.0f, Travel / 2, Travel}) HudShape(levels, "", {ScaleX, y}, {8, 2});
    SceneObject& pointer = Kit::Group(levels, "VerticalSpeed", {ScaleX + 8, 0});
    pointer.Add<Sprite>("hud_caret", Vec2(12, 14), Hud);
    auto& vertical = pointer.Add<GUI_PFD_Vertical_Speed>();
    vertical.startPosition = 0;
    vertical.extension = Travel;
    vertical.scale = 6000;
    // Finer near level flight, where an approach is flown.
    vertical.curve.Keys = {{0, 0}, {1.0f / 6, 0.5f}, {1, 1}};
    vertical.normalColor = Hud;
    vertical.outOfScaleColor = Theme::Amber;

    SceneObject& fuel = Kit::Group(numbers, "Fuel", {TapeGap + TapeWidth / 2 + 34, -TapeHeight / 2 - 52});
    fuel.Add<Sprite>("FUEL_6", Vec2(20, 60));
    fuel.Add<GUIFuel>();
    Label& caption = Kit::Readout(numbers, "", {TapeGap - 2, -TapeHeight / 2 - 52}, 13);
    caption.SetKey("hud_fuel");
    caption.Uppercase = true;
    caption.Tint = Hud;
}

void AddClock(SceneObject& numbers) {
    SceneObject& clock = Pointed(Kit::Edge(numbers, Pivots::Top, {0, -26}), "Time");
    HudText(clock, {}).Object().Add<GUI_CurrentTime_Label>();
    FlightKit::Glow(clock, "Value", {90, 30});
}

/// The result of a challenge, under the clock. It stays empty in the other flights, which show no score.
void AddScore(SceneObject& panel) {
    SceneObject& score = Pointed(Kit::Edge(panel, Pivots::Top, {0, -60}), "Score");
    auto& readout = score.Add<GUI_Score_Label>();
    readout.ScoreLabel = &HudText(score, {}, HudFont + 4);
    readout.DeltaLabel = &HudText(score, {70, 0}, HudFont, Pivots::Left);
    readout.DeltaLabel->Object().SetActive(false);
    FlightKit::Glow(score, "Value", {130, 32});
}

/// Where the radar stands: beside the altitude tape on a wide screen, and on a narrower one smaller, above the tape
/// and left of the radar's button.
SceneObject& RadarCorner(SceneObject& radar) {
    constexpr float Half = 100, LabelDepth = 152; // The scope's half width, and how far its labels reach below.
    constexpr float TapeSide = TapeGap + TapeWidth / 2 + 64, TapeTop = TapeHeight / 2 + 56;
    constexpr float Scale = 0.75f;
    SceneObject& edge = Kit::Edge(radar, Pivots::TopRight, {-124, -226});
    auto& anchor = *edge.Get<Anchor>();
    anchor.NarrowBelow = 2 * (TapeSide + 124 + Half);
    anchor.NarrowScale = Scale;
    anchor.NarrowOffset = {-(FlightKit::Margin + FlightKit::BarButtonSize.x + Theme::Gap + Scale * Half),
                           TapeTop + Scale * LabelDepth - Canvas::Height / 2};
    anchor.Apply();
    return Kit::Group(edge, "Radar");
}

void AddRadar(SceneObject& radar) {
    constexpr float Radius = 90, Range = 50000; // Metres at the rim.
    SceneObject& corner = RadarCorner(radar);
    corner.Add<SingleControlManager_Radar>().manageSizeAndPos = false;
    Kit::Shape(corner, "radar_scope", {}, {200, 200}, Color{});
    Kit::Shape(corner, "radar_ownship", {}, {14, 14}, Theme::Ink);
    FlightKit::Glow(corner, "Background", {200, 200});

    SceneObject& scope = Kit::Group(corner, "Scope");
    auto& heading = scope.Add<GUIRadarHeading>();
    heading.Factor = Range / Radius;
    heading.Limit = Range;
    heading.Target = &Kit::Shape(scope, "radar_blip", {}, {12, 12}, Theme::Amber).Object();
    // The runway turns against the nose, as the scope does: within the scope it would be turned twice.
    heading.Runway = &Kit::Shape(corner, "radar_runway", {}, {12, 60}, Hud).Object();
    // The bar moves across the runway a tenth of a unit for each degree off its line: a frame of its own shows it
    // wider.
    constexpr float AlignScale = 40;
    SceneObject& align = Kit::Group(*heading.Runway, "Align");
    align.SetLocalScale({AlignScale, AlignScale, 1});
    heading.HAlign = &Kit::Shape(align, "radar_halign", {}, Vec2(3, 44) / AlignScale, Theme::Amber).Object();
    for (SceneObject* part : {heading.Target.Get(), heading.Runway.Get(), heading.HAlign.Get()}) part->SetActive(false);
    // A lesson finds its frames among the control's own children.
    FlightKit::Glow(corner, "TargetOrientation", {40, 80});

    // The way to the target, on the rim: drawn off its object's origin, so that turning the object carries it round.
    const auto onRim = [](Sprite& sprite) { sprite.Pivot = {0.5f, -(Radius - sprite.Size.y) / sprite.Size.y}; };
    SceneObject& toTarget = Kit::Group(corner, "ToTarget");
    auto& pointer = toTarget.Add<GUI_Compass_Target>();
    pointer.PointTo = &Kit::Shape(toTarget, "hud_caret_down", {}, {16, 12}, Theme::Amber);
    pointer.PointTo->FlipY = true;
    onRim(*pointer.PointTo);
    Sprite& glow = FlightKit::Glow(Kit::Group(corner, "targetPivot"), "PointTo", {28, 28});
    onRim(glow);
    glow.Object().Add<GUI_Compass_Target>().PointTo = &glow;

    // The target's name and distance under the scope.
    constexpr float Below = -Radius - 26;
    HudText(corner, {-8, Below}, HudFont, Pivots::Right).Object().Add<GUI_Target_Name_Label>();
    FlightKit::Glow(corner, "TargetName", {70, 28}).Object().SetLocalPosition({-44, Below, 0});
    auto& distance = HudText(corner, {8, Below}, HudFont, Pivots::Left).Object().Add<GUI_Target_Distance_Label>();
    distance.updateEvery = 0.5f;
    distance.Unit = &HudText(corner, {64, Below - 2}, 13, Pivots::Left);
    distance.Unit->Text = "NM";
    FlightKit::Glow(corner, "TargetDistance", {84, 28}).Object().SetLocalPosition({46, Below, 0});
    // On an approach beam, what it says, under them: it ends short of the screen's edge.
    HudText(corner, {Radius, Below - 24}, SmallFont, Pivots::Right).Object().Add<GUIApproachBeam>().updateEvery = 0.25f;

    SceneObject& lamps = Kit::Group(corner, "Lamps", {-130, 50});
    Kit::Group(lamps, "Limit").Add<Sprite>("RADAR_0", Vec2(40, 40)).Object().Add<GUIIls>();
    Kit::Group(lamps, "Lens", {0, -86}).Add<Sprite>("IFLOLS_0", Vec2(40, 60)).Object().Add<GUIIflols>();
}

} // namespace

SceneObject& AddLadderFrame(SceneObject& parent, float unitsPerDegree) {
    SceneObject& roll = parent.AddChild("Roll");
    auto& frame = roll.Add<GUI_HUD>();
    frame.factor = unitsPerDegree;
    SceneObject& rungs = roll.AddChild("InternalScale");
    frame.InternalScale = &rungs;
    return rungs;
}

void BuildOverlay(ControlPanelManager& panel) {
    SceneObject& hud = *panel.HUD;
    AddLadder(hud);
    AddHeadingStrip(hud);
    AddBankScale(hud);
    AddFlightPath(hud);

    AddSpeedSide(*panel.HUDLevels, *panel.HUDNumbers);
    AddAltitudeSide(*panel.HUDLevels, *panel.HUDNumbers);
    AddClock(*panel.HUDNumbers);
    AddScore(panel.Object());
    AddRadar(*panel.Radar);
}

void RegisterTargetMark() {
    Scene::RegisterTemplate(std::string(GUITargetMarks::MarkTemplate), [](SceneObject& root) {
        auto& mark = root.Add<GUITargetMark>();
        mark.Waypoint = &Kit::Shape(root, "mark_waypoint", {}, {30, 30}, Theme::Amber);
        mark.Target = &Kit::Shape(root, "mark_frame", {}, {64, 64}, Theme::Amber);
        mark.TargetAquired = &Kit::Shape(root, "mark_aquired", {}, {64, 64}, Theme::Red);
        mark.TargetID = &Kit::Readout(root, "", {0, 30}, SmallFont);
        // Above the picture, which stands above its target.
        mark.TargetDistance = &Kit::Readout(root, "", {0, 28}, SmallFont);
        mark.TargetDistance->Tint = Theme::Amber;
        for (Widget* part :
             {mark.Waypoint.Get(), mark.Target.Get(), mark.TargetAquired.Get(),
              static_cast<Widget*>(mark.TargetID.Get()), static_cast<Widget*>(mark.TargetDistance.Get())})
            part->Object().SetActive(false);
    });
}

void BuildTargetMarks(SceneObject& canvas, Manager& manager) {
    Kit::Group(canvas, "TargetMarks").Add<GUITargetMarks>();

    // The film of a reconnaissance: a small picture in the upper right, and the bar of the time filmed under it.
    SceneObject& camera = canvas.Parent()->AddChild("TargetCamera");
    auto& view = camera.Add<Camera>();
    view.Layers = ~MaskOf(Layers::Interface, Layers::Cockpit, Layers::Map);
    view.Depth = 90;
    view.FieldOfView = 20;
    camera.Add<GUITargetCamera>();
    camera.SetActive(false);
    manager.TargetCamera = &camera;

    const Vec2 screen = Canvas::Size();
    SceneObject& bar = Kit::Group(canvas, "TimeRec", (Vec2(GUITargetCamera::Place.Min) - Vec2(0.5f, 0.52f)) * screen);
    // Scaled by the time filmed, from nothing to the width of the picture.
    auto& fill = bar.Add<Sprite>("", screen, Theme::Red);
    fill.Pivot = Pivots::Left;
    bar.Add<GUITimeRec>();
    bar.SetActive(false);
    manager.TargetCameraTimeRec = &bar;
}

} // namespace torvane
