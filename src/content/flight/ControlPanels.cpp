/*
 * Builds the on-screen flight controls and puts them into panels. A pilot panel takes its places
 * from two shelves, one for each bottom corner, so the order of the calls is the order on the
 * screen. Each control is a manager component with its picture parts, a touch area and a binding
 * added last, when the widget it works with is already there. Parts are found again by name, so
 * the names given here matter. Controls that depend on the aircraft type are all made, then hidden
 * until something shows them.
 */
#include "content/flight/ControlPanels.h"

#include "content/cockpit/Overlay.h"
#include "content/flight/FlightKit.h"
#include "content/ui/MenuKit.h"
#include "controls/ControlPanelManager.h"
#include "controls/JoyBinder.h"
#include "controls/bindings/ButtonBindings.h"
#include "controls/bindings/SliderBindings.h"
#include "controls/bindings/SwitchBindings.h"
#include "controls/widgets/Buttons.h"
#include "controls/widgets/Displays.h"
#include "controls/widgets/Sliders.h"
#include "controls/widgets/Switches.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Panel.h"
#include "game/Master.h"

namespace torvane {

namespace {

using FlightKit::Hint;
using FlightKit::Margin;
using Side = SingleControlManager::Side;

constexpr float CardWidth = 80;
constexpr Vec2 ThrottleSize{CardWidth, 272}, LeverSize{CardWidth, 216}, SwitchSize{CardWidth, 144};
constexpr Vec2 PedalSize{64, 76}, LaunchSize{220, 64};
/// From the top or the bottom of a card to the middle of its caption or its key.
constexpr float CaptionInset = 17, KeyInset = 21;

/// A row of controls along the bottom of the screen, which grows from a corner towards the middle.
class Shelf {
public:
    // The corner decides both the sign of the x positions and the side given to the controls.
    explicit Shelf(Side corner) : Corner(corner) {}

    const Side Corner;

    /// The centre of the next control, from the corner.
    Vec2 Take(Vec2 size) {
        // Each call uses up room, so call it once for each place. With an 80 wide card first, the
        // centre is Margin + 40, and the next control starts at Margin + 80 + Gap. From the right
        // corner the same numbers are negative. Half the height is added to Margin, so the lower
        // edges line up whatever the heights: 136 above Margin for a throttle, 72 for a switch.
        const float centre = used + size.x / 2;
        used += size.x + Theme::Gap;
        return {Corner == Side::BottomLeft ? centre : -centre, Margin + size.y / 2};
    }

private:
    float used = Margin;
};

/// `height` is that of the control's bound widget.
template <class Kind>
Kind& AddControl(SceneObject& panel, std::string_view name, Side side, Vec2 at, float height) {
    Kind& control = panel.AddChild(name).template Add<Kind>();
    control.side = side;
    control.managePos = false;
    // Phones and tablets get the same place and height. The height is stored as a fraction of
    // UI_CAMERA_HEIGHT, while the position stays in canvas units.
    control.phonePosition = control.tabletPosition = at;
    control.phoneHeight = control.tabletHeight = height / SingleControlManager::UI_CAMERA_HEIGHT;
    // Worked by keys, a control is never touched, and must be legible all the same.
    control.alphaOffAmount = Master::InputKeyboard ? 0.85f : 0.5f;
    return control;
}

Sprite& AddPart(SceneObject& parent, std::string_view name, std::string_view sprite, Vec2 at, Vec2 size,
                Color tint = {}) {
    return Kit::Group(parent, name, at).Add<Sprite>(sprite, size, tint);
}

void AddCaption(SceneObject& control, std::string_view key, Vec2 cardSize) {
    // On a card 272 high the caption is centred at 136 - 17 = 119. Taking 10 from the width leaves
    // 5 free at either side.
    Label& caption = Kit::Caption(control, key, {0, cardSize.y / 2 - CaptionInset}, cardSize.x - 10);
    caption.FontSize = 14;
    caption.Tracking = 0.02f;
    caption.Tint = Theme::Ink;
}

// What tells one lever from another. An empty Up also lengthens the track, as no room is kept for
// that key. Caption and Size must suit the card they are drawn on.
struct LeverLook {
    std::string_view Caption;
    Vec2 Size;
    KeyNames Up, Down;
    float Shift = 0; ///< Of the track, to make room for a scale.
};

template <class Kind>
Kind& AddLever(SceneObject& panel, std::string_view name, Shelf& shelf, const LeverLook& look) {
    // The whole card counts as the control's height here, whereas a switch passes that of its
    // lever face.
    Kind& lever = AddControl<Kind>(panel, name, shelf.Corner, shelf.Take(look.Size), look.Size.y);
    SceneObject& object = lever.Object();
    AddPart(object, "Background", "control_card", {}, look.Size);
    AddCaption(object, look.Caption, look.Size);

    // Room is left for the caption above the track, 28 more if there is an upper key, and 50 for
    // the lower key. The throttle, 272 high, has its track from 62 down to -86, so 148 long and
    // centred at -12. The air brake, 216 high with no upper key, gets 62 to -58, so 120 long.
    const float top = look.Size.y / 2 - (look.Up.Keyboard.empty() ? 46 : 74), bottom = -look.Size.y / 2 + 50;
    const Vec2 centre{look.Shift, (top + bottom) / 2}, track{8, top - bottom};
    Hint(object, look.Up, {0, top + 29});
    Hint(object, look.Down, {0, -look.Size.y / 2 + KeyInset});

    auto& slider = object.Add<Slider>();
    slider.Vertical = true;
    // Keeps the slider out of the focus order, since flight keys work it.
    slider.Focusable = false;
    slider.Track = &AddPart(object, "Track", "control_groove", centre, track);
    slider.Foreground = &AddPart(object, "Foreground", "control_level", centre, track);
    slider.Thumb = &AddPart(object, "Thumb", "control_grip", centre, {44, 20}).Object();
    // The arrows are children of the thumb, so they travel with it.
    AddPart(*slider.Thumb, "up", "up", {0, 26}, {40, 40});
    AddPart(*slider.Thumb, "down", "down", {0, -26}, {40, 40});
    // A touch counts on the whole card, not just on the thumb.
    object.Add<TouchArea>(look.Size);
    return lever;
}

void AddThrottle(SceneObject& panel, Shelf& shelf) {
    const LeverLook look{"control_throttle", ThrottleSize, FlightKit::ThrottleUpKeys(), FlightKit::ThrottleDownKeys()};
    AddLever<SingleControlManager_Slider>(panel, "Throttle", shelf, look).Object().Add<GUI_ThrottleSlider>();
}

void AddAirBrake(SceneObject& panel, Shelf& shelf) {
    const LeverLook look{"control_brake", LeverSize, {}, KeyNames::Of(Buttons::Spoilers)};
    // The parts go by the names AddLever gave them. A y scale of -1 turns the track and its fill
    // over where they stand, so the fill runs the other way. The thumb is left alone, which keeps
    // its arrows upright.
    SceneObject& brake = AddLever<SingleControlManager_SliderAutoReturn>(panel, "AirBrake", shelf, look).Object();
    // It is pulled down.
    for (std::string_view part : {"Track", "Foreground"}) brake.FindChild(part)->SetLocalScale({1, -1, 1});
    brake.Add<GUI_BrakeSlider>();
}

void AddFlaps(SceneObject& panel, Shelf& shelf) {
    // The number of entries sets the slider's steps and the spacing of the figures, so adding a
    // notch here changes both. There must be at least two, as the spacing divides by one less than
    // their number.
    constexpr std::array Notches{"0", "10", "15", "25", "40"};
    const LeverLook look{"control_flaps", ThrottleSize, KeyNames::Of(Buttons::FlapsUp),
                         KeyNames::Of(Buttons::FlapsDown), -11};
    SceneObject& flaps = AddLever<SingleControlManager_Slider>(panel, "Flaps", shelf, look).Object();
    Slider& slider = *flaps.Get<Slider>();
    slider.Steps = Notches.size();
    // A notched lever shows no level, but the part stays, as the slider still points to it.
    slider.Foreground->Object().SetActive(false);

    // The figures are spread over the track's real length. At 148 the step is 148 / 4 = 37, so
    // they stand at 62, 25, -12, -49 and -86, with 0 at the top and 40 at the bottom. The track is
    // shifted 11 to the left to make room for them at x = 24.
    const float length = slider.Track->Size.y, top = slider.Track->Object().LocalPosition().y + length / 2;
    for (float y = top; const char* notch : Notches) {
        Kit::Readout(flaps, notch, {24, y}, 12).Tint = Theme::Muted;
        y -= length / (Notches.size() - 1);
    }
    flaps.Add<GUI_FlapsSlider>();
}

// Kind manages the control and Binding is its link to the flight; the binding is returned so that
// a caller can fill in more. The two lever faces lie on the same spot, one for up and one for
// down. The plate behind them is called Card, because Background is the name of the upper face.
template <class Kind, class Binding>
Binding& AddSwitch(SceneObject& panel, std::string_view name, Side corner, Vec2 at, std::string_view caption,
                   KeyNames keys) {
    constexpr Vec2 LeverFace{44, 64}, LeverAt{0, 4};
    // Only the lever face counts as the control's size, though the card and the touch area are
    // larger.
    SceneObject& object = AddControl<Kind>(panel, name, corner, at, LeverFace.y).Object();
    AddPart(object, "Card", "control_card", {}, SwitchSize, Color{}.WithAlpha(0.85f));
    AddPart(object, "Background", "control_lever_up", LeverAt, LeverFace);
    AddPart(object, "Checkmark", "control_lever_down", LeverAt, LeverFace);
    AddCaption(object, caption, SwitchSize);
    Hint(object, std::move(keys), {0, -SwitchSize.y / 2 + KeyInset});
    object.Add<TouchArea>(SwitchSize);
    object.Add<AudioSource>("Audio/Interface/Refused");
    return object.Add<Binding>();
}

void AddGear(SceneObject& panel, Shelf& shelf) {
    auto& binding = AddSwitch<SingleControlManager_SwitchGear, GUI_Gear>(
        panel, "Gear", shelf.Corner, shelf.Take(SwitchSize), "control_gear", KeyNames::Of(Buttons::GearDown));
    SceneObject& gear = binding.Object();
    // The three sets of lamps lie on one spot. The unlit one is always there beneath, and the
    // binding is handed the other two.
    const auto addLamps = [&](std::string_view name, Color color) {
        return &AddPart(gear, name, "gear_lamps", {22, 4}, {22, 20}, color).Object();
    };
    // Moves the lever aside for the lamps: 44 wide and centred at -13 it ends at 9, and the lamps,
    // 22 wide and centred at 22, begin at 11.
    for (std::string_view face : {"Background", "Checkmark"}) gear.FindChild(face)->MoveLocal({-13, 0, 0});
    addLamps("Unlit", Theme::Line);
    binding.GearDown = addLamps("GearDown", Theme::Green);
    binding.GearMoving = addLamps("GearMoving", Theme::Amber);
    // The lamps start as gear down, with the amber ones off.
    binding.GearMoving->SetActive(false);
    FlightKit::Glow(gear, "gearEvidence", SwitchSize);

    // A note 8 above the card: its centre is 26 over the card's top and it is 36 high. Centred at
    // -45 and 170 wide, it ends at x = 40, level with the card's right edge, so it grows away from
    // the screen's right side, where the gear stands.
    SceneObject& warning =
        AddPart(gear, "speedEvidence", "control_card", {-45, SwitchSize.y / 2 + 26}, {170, 36}).Object();
    Kit::Caption(warning, "control_gear_refused", {}, 154).Tint = Theme::Red;
    warning.SetActive(false);
}

void AddPedal(SceneObject& panel, std::string_view name, Shelf& shelf, float direction) {
    // Direction is -1 for left and 1 for right. It picks the icon and the key, sets them out as
    // mirror images (the left arrow at -21 and its key at 7) and is the value the binding gets.
    SceneObject& pedal =
        AddControl<SingleControlManager_Sprite>(panel, name, shelf.Corner, shelf.Take(PedalSize), PedalSize.y).Object();
    AddPart(pedal, "Background", "control_card", {}, PedalSize);
    AddCaption(pedal, "control_rudder", PedalSize);
    const float y = -PedalSize.y / 2 + KeyInset + 4;
    Kit::Icon(pedal, direction < 0 ? "back" : "next", {direction * 21, y}, 18);
    Hint(pedal, KeyNames::Of(direction < 0 ? Buttons::RudderLeft : Buttons::RudderRight), {direction * -7, y});
    pedal.Add<TouchArea>(PedalSize);
    pedal.Add<GUI_Rudder>().Value = direction;
}

/// On the bottom row beside the switches: above them it would stand on the altitude tape of a screen narrower than
/// 16:9. Its glow, 12 larger, is the control's size.
SceneObject& AddLaunch(ControlPanelManager& panel, Shelf& shelf) {
    // The shelf is given the glow's size, 232 by 76, so that the glow and not just the button
    // keeps clear of its neighbours.
    const Vec2 glow = LaunchSize + 12.0f;
    SceneObject& launch =
        AddControl<SingleControlManager>(panel.Object(), "Launch", shelf.Corner, shelf.Take(glow), glow.y).Object();
    FlightKit::Glow(launch, "Background", LaunchSize);
    Button& button = Kit::Plate(launch, "Button", {}, LaunchSize, Calls(panel, &ControlPanelManager::LaunchClick),
                                Kit::Tone::Primary);
    button.Focusable = false;
    Kit::Icon(button.Object(), "launch", {-82, 0}, 28, Theme::Night);
    Label& label = Kit::Heading(button.Object(), "control_launch", {}, 120);
    label.Tint = Theme::Night;
    Hint(button.Object(), KeyNames::Of(Buttons::Spoilers), {84, 0});
    launch.Add<GUI_Launch>();
    return launch;
}

/// A bar button as a control of the panel.
SceneObject& AddButton(ControlPanelManager& panel, std::string_view name, Side side, Vec2 at, std::string_view icon,
                       std::string_view key, void (ControlPanelManager::*action)()) {
    // The key is used here for its label only; a caller that wants it to work adds a binding to
    // the control returned.
    SceneObject& control =
        AddControl<SingleControlManager_Button>(panel.Object(), name, side, at, FlightKit::BarButtonSize.y).Object();
    FlightKit::BarButton(control, "Background", icon, {}, Calls(panel, action), KeyNames::Of(key));
    return control;
}

/// The controls that only some types have. They share one place, and the level shows the one that applies.
void AddTypeControls(ControlPanelManager& panel, Shelf& shelf) {
    // One place is taken for all three controls, so no more than one of them should be shown at a
    // time.
    const Vec2 at = shelf.Take(SwitchSize);
    const KeyNames wingKeys = KeyNames::Of(Buttons::Wings);
    // The vertical control has a keyboard key of its own but shares its pad button with the wings.
    const KeyNames verticalKeys{NameOf(InputKeys::KeyVertical.Get()), wingKeys.Pad};
    panel.ControlsWings = &AddSwitch<SingleControlManager_SwitchWings, GUI_Wings>(panel.Object(), "Wings", shelf.Corner,
                                                                                  at, "control_wings", wingKeys)
                               .Object();
    panel.ControlsVertical = &AddSwitch<SingleControlManager_SwitchVertical, GUI_Vertical>(
                                  panel.Object(), "Vertical", shelf.Corner, at, "control_vertical", verticalKeys)
                                  .Object();

    // Not on the launch key, which is the brake too.
    panel.ControlsRocket =
        &AddButton(panel, "Rocket", shelf.Corner, {at.x + Theme::Gap, Margin + FlightKit::BarButtonSize.y / 2},
                   "rocket", Buttons::Wings, &ControlPanelManager::LaunchClick);
    // The name that labels the button is bound here as well, so the key shown is the key that
    // works.
    panel.ControlsRocket->Add<ButtonBinding>(Buttons::Wings);
}

/// Arrows by which a lesson asks for a climb, a dive or a turn, each with the key that does it.
void AddHelp(SceneObject& panel) {
    SceneObject& help = panel.AddChild("Help");
    // The help keeps its own layout: the manager is told to leave size and position alone.
    help.Add<SingleControlManager>().manageSizeAndPos = false;
    const FlightKit::StickKeys stick;
    const auto addArrow = [&](std::string_view verb, std::string_view sprite, Vec2 direction, const KeyNames& key) {
        // Arrows stand 190 to the side or 150 above and below, with their key 44 back towards the
        // middle. Each begins hidden, so that they can be shown singly.
        SceneObject& arrow = AddPart(help, verb, sprite, direction * Vec2(190, 150), {96, 96}, Theme::Amber).Object();
        Hint(arrow, key, direction * -44.0f);
        arrow.SetActive(false);
    };
    // Up and down are crossed on purpose: the stick is pulled back to climb and pushed forward to
    // dive.
    addArrow("up", "up", {0, 1}, stick.Down);
    addArrow("down", "down", {0, -1}, stick.Up);
    addArrow("left", "back", {-1, 0}, stick.Left);
    addArrow("right", "next", {1, 0}, stick.Right);

    // The four keys are laid out as on a keyboard, one above a row of three.
    SceneObject& keys = FlightKit::Glow(help, "Background", {140, 80}).Object();
    keys.SetLocalPosition({0, 60, 0});
    Hint(keys, stick.Up, {0, 17});
    Hint(keys, stick.Left, {-42, -17});
    Hint(keys, stick.Down, {0, -17});
    Hint(keys, stick.Right, {42, -17});
}

/// A panel with its instruments alone.
ControlPanelManager& AddPanel(SceneObject& canvas, std::string_view name) {
    SceneObject& object = canvas.AddChild(name);
    // Switched off before anything is put on it, and nothing here switches it on again.
    object.SetActive(false);
    object.Add<Panel>();
    auto& panel = object.Add<ControlPanelManager>();
    panel.HUD = &object.AddChild("HUD");
    panel.HUDLevels = &object.AddChild("HUDLevels");
    panel.HUDNumbers = &object.AddChild("HUDNumbers");
    panel.Radar = &object.AddChild("RadarGroup");
    // BuildOverlay is given only the panel, so the groups above are set before it is called.
    BuildOverlay(panel);
    return panel;
}

/// The simple panel has no air brake and no flaps, since the input hub works those.
SceneObject& AddPilotPanel(SceneObject& canvas, std::string_view name, bool full) {
    ControlPanelManager& panel = AddPanel(canvas, name);
    SceneObject& object = panel.Object();

    // The first control taken stands nearest its corner. On the left that puts the left pedal
    // before the right one, as on the screen; on the right shelf the same order would swap them.
    // Without the brake or the flaps the others close up, as no gap is kept.
    Shelf left(Side::BottomLeft), right(Side::BottomRight);
    AddThrottle(object, left);
    if (full) AddAirBrake(object, left);
    AddPedal(object, "LeftRudder", left, -1);
    AddPedal(object, "RightRudder", left, 1);
    if (full) AddFlaps(object, right);
    AddGear(object, right);
    AddTypeControls(panel, right);
    panel.LaunchButton = &AddLaunch(panel, right);
    // Both coordinates are negative, since they lead inwards from the top right corner.
    AddButton(panel, "RadarButton", Side::TopRight, -FlightKit::BarButtonSize / 2.0f - Margin, "target", Buttons::Radar,
              &ControlPanelManager::RadarClick)
        .Add<GUI_Radar>();
    AddHelp(object);

    // Runs after the calls that set these four, as it goes through them. They begin hidden in the
    // full and the simple panel alike.
    for (const auto& control : {panel.LaunchButton, panel.ControlsWings, panel.ControlsVertical, panel.ControlsRocket})
        control->SetActive(false);
    object.AddChild("Gamepad").Add<JoyBinder>().JoyMappings = {
        {.AxisName = std::string(Axes::Rudder), .MapType = JoyMapping::JoyMappingType::Rudder, .IsKeyboard = true}};
    return object;
}

} // namespace

SceneObject& BuildControllerPanel(SceneObject& canvas) {
    SceneObject& panel = AddPilotPanel(canvas, "Controls", true);
    // There is no picture for them to keep out of the way of.
    for (auto* control : panel.GetAllInChildren<SingleControlManager>(Search::IncludeInactive))
        control->ForceShow = true;
    return panel;
}

ControlPanels BuildControlPanels(SceneObject& canvas) {
    // Comes first, because building the panels reads key names, such as that of KeyVertical.
    InputKeys::Load();
    // The remote panel has instruments but none of the controls.
    return {.Full = &AddPilotPanel(canvas, "ControlsFull", true),
            .Simple = &AddPilotPanel(canvas, "ControlsSimple", false),
            .Remote = &AddPanel(canvas, "ControlsRemote").Object()};
}

} // namespace torvane
