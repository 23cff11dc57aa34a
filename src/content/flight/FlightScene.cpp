/*
 * Assembles the frame of a flight scene in one pass. The camera rig yields a layer mask, and the
 * panels and the message box yield objects; all of these end up in the level manager's fields. The
 * order matters: the map needs the menu switcher that the screens create, and the target marks
 * need the manager.
 */
#include "content/flight/FlightScene.h"

#include "aircraft/StateManager.h"
#include "cockpit/AudioRadio.h"
#include "cockpit/GUIMessage.h"
#include "content/cockpit/Overlay.h"
#include "content/flight/CameraRig.h"
#include "content/flight/ControlPanels.h"
#include "content/flight/FlightScreens.h"
#include "content/map/MapContent.h"
#include "content/ui/Kit.h"
#include "content/ui/MenuKit.h"
#include "controls/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "levels/Manager.h"
#include "menus/framework/MenuMaster.h"
#include "navigation/KW_NavigationManager.h"

namespace torvane {

namespace {

AudioSource& AddLoop(SceneObject& object, std::string_view clip) {
    auto& source = object.Add<AudioSource>(clip);
    source.Loop = true;
    return source;
}

void AddRadio(SceneObject& gui) {
    SceneObject& object = gui.AddChild("Radio");
    auto& radio = object.Add<AudioRadio>();
    radio.Voice = &object.Add<AudioSource>();
    radio.BackgroundRadio = &AddLoop(object, "Audio/Effects/RadioBackground");
}

/// It hangs from the top of the screen, below the readouts, and grows downward with its text.
SceneObject& AddMessageBox(SceneObject& canvas) {
    constexpr float Width = GUIMessage::BarWidth, Padding = GUIMessage::Padding;

    constexpr float Top = -104, UnderTheLadder = -200; // The box's top, from the top and from the middle.
    SceneObject& box = Kit::Layer(Kit::Edge(canvas, Pivots::Top, {0, Top}), "GUIMessage", Kit::Depths::Messages);
    auto& message = box.Add<GUIMessage>();
    // The way from the box's place to 200 below the middle: its top lies at half the height less
    // 104, so the drop is half the height plus 96.
    message.HeadUpDrop = Canvas::Height / 2 + Top - UnderTheLadder;
    message.TypingSound = &AddLoop(box, "Audio/Interface/Typing");
    // No height yet; with the pivot at the top, any height set later extends downward only.
    message.Background = &Kit::Shape(box, "panel", {}, {Width + 2 * Padding, 0}, Theme::Navy);
    message.Background->Pivot = Pivots::Top;
    message.Label = &Kit::Paragraph(box, "", {-Width / 2, -Padding}, {Width, 0});
    message.Label->FontSize = Theme::BodySize;
    message.Label->Tint = Theme::Ink;
    // Held by its left end, so a change of width moves only the right end.
    message.Bar = &Kit::Shape(box, "", {-Width / 2, -Padding / 2}, {Width, 2}, Theme::Amber);
    message.Bar->Pivot = Pivots::Left;
    box.SetActive(false);
    return box;
}

} // namespace

void BuildFlightFrame(SceneObject& scene) {
    scene.AddChild("StateManager").Add<StateManager>();
    scene.AddChild("InputManager").Add<InputManager>();
    scene.AddChild("NavigationManager").Add<KW_NavigationManager>();
    const LayerMask fullMask = BuildCameraRig(scene);

    SceneObject& gui = scene.AddChild("GUI");
    AddRadio(gui);
    SceneObject& canvas = Kit::Screen(gui);
    const ControlPanels panels = BuildControlPanels(canvas);
    SceneObject& messageBox = AddMessageBox(canvas);
    BuildFlightScreens(canvas);
    // The search result is dereferenced, so `BuildFlightScreens` must have put its switcher on the
    // canvas first.
    AddFlightMap(scene, *canvas.GetInChildren<MenuMaster>(Search::IncludeInactive));

    auto& manager = scene.AddChild("LevelManager").Add<Manager>();
    manager.ControlsFull = panels.Full;
    manager.ControlsSimple = panels.Simple;
    manager.ControlsRemote = panels.Remote;
    manager.GUIMessage = &messageBox;
    manager.MainCameraFullMask = fullMask;
    BuildTargetMarks(canvas, manager);
}

} // namespace torvane
