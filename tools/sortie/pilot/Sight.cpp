/*
 * Takes one timed picture of what the player's screen shows, by reading the places, angles and
 * texts of the game's own widgets rather than its flight data. Look fills a Sight in stages and
 * returns early when no flight is on or the speed readout is missing; whatever a stage does not
 * find keeps its starting value. HumanPilot stores these pictures and acts on them later, so its
 * rules for missing values depend on what is left unset here.
 */
#include "sortie/pilot/Sight.h"

#include "cockpit/ApproachAids.h"
#include "cockpit/GUIMessage.h"
#include "cockpit/Hud.h"
#include "cockpit/Readouts.h"
#include "cockpit/TargetMarks.h"
#include "controls/ControlPanelManager.h"
#include "controls/bindings/SliderBindings.h"
#include "controls/bindings/SwitchBindings.h"
#include "controls/widgets/Switches.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "levels/Level.h"

#include <algorithm>
#include <cmath>

namespace torvane {

namespace {

/// The overlay's units for a degree of the view, as the ladder's rungs show them.
const float UnitsPerDegree = Canvas::Height / 2 / std::tan(35 * DegToRad) * DegToRad;

/// The number that a label shows, with either mark for the decimals; 0 when it shows none.
float NumberOn(const SceneObject& object) {
    const auto* label = object.Get<Label>();
    if (!label) return 0;
    std::string text = label->Text;
    std::ranges::replace(text, ',', '.');
    // Reads the number at the front of the text and ignores what follows it. Text that does not
    // start with a number throws, which is how an empty readout becomes 0.
    try {
        return std::stof(text);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string TextOn(const SceneObject& object) {
    const auto* label = object.Get<Label>();
    return label ? label->Text : std::string();
}

/// The head-up display and the radar of the overlay: the cockpit's own instruments, which some views show, are no part
/// of what is read.
SceneObject* Overlay() {
    return ControlPanelManager::instance ? &ControlPanelManager::instance->Object() : nullptr;
}

template <class Widget>
Widget* Shown() {
    SceneObject* overlay = Overlay();
    return overlay ? overlay->GetInChildren<Widget>() : nullptr;
}

template <class Widget>
std::vector<Widget*> AllShown() {
    SceneObject* overlay = Overlay();
    return overlay ? overlay->GetAllInChildren<Widget>() : std::vector<Widget*>{};
}

/// A control of the panel that the level shows.
template <class Widget>
Widget* OnThePanel() {
    // Searches the whole scene, as these controls are not looked for under the overlay.
    return Scene::FindOfType<Widget>();
}

/// The vertical-speed pointer's place, back into feet a minute through its scale, which is finer near level flight.
float ClimbOf(const GUI_PFD_Vertical_Speed& pointer) {
    // Clamped, so a pointer at or past its stop reads as the full scale.
    const float travel =
        std::clamp((pointer.Object().LocalPosition().y - pointer.startPosition) / pointer.extension, -1.0f, 1.0f);
    const float shown = std::abs(travel);
    // The first half of the travel covers a sixth of the scale and the second half the rest. With
    // a scale of 6000, a travel of 0.5 gives 1000, 0.75 gives 3500 and 1 gives 6000.
    const float fraction = shown <= 0.5f ? shown / 3 : 1.0f / 6 + (shown - 0.5f) * 5 / 3;
    return std::copysign(fraction * pointer.scale, travel);
}

void ReadAttitude(Sight& sight) {
    const auto* ladder = Shown<GUI_HUD>();
    if (!ladder || !ladder->InternalScale) return;
    sight.HeadUp = true;
    // The ladder slides down as the nose comes up, hence the minus.
    sight.Pitch = -ladder->InternalScale->LocalPosition().y / ladder->factor;
    sight.Bank = SignedAngle(ladder->Object().LocalEulerAngles().z);
    if (const auto* strip = Shown<GUI_HUD_Compass>())
        sight.Heading = Repeat(-strip->Object().LocalPosition().x / GUI_HUD_Compass::UnitsPerDegree, 360);
    // Kept in degrees from the middle of the view, so that HumanPilot can add its height to the
    // pitch and get the path's angle to the horizon.
    if (const auto* marker = Shown<hudfpm>())
        sight.PathMarker = Vec2(marker->Object().LocalPosition()) / UnitsPerDegree;
}

void ReadRadar(Sight& sight) {
    if (const auto* name = Shown<GUI_Target_Name_Label>()) sight.TargetName = TextOn(name->Object());
    if (const auto* miles = Shown<GUI_Target_Distance_Label>()) sight.TargetMiles = NumberOn(miles->Object());
    // If several pointers are active, the last one found gives the bearing. The sign is turned so
    // that a positive bearing lies to the right, the way HumanPilot banks for it.
    for (const auto* pointer : AllShown<GUI_Compass_Target>())
        if (pointer->PointTo && pointer->PointTo->Object().IsActive())
            sight.TargetBearing = -SignedAngle(pointer->PointTo->Object().LocalEulerAngles().z);
    const auto* scope = Shown<GUIRadarHeading>();
    // Without a runway on the scope both values stay unset, and HumanPilot steers by the target's
    // bearing instead.
    if (scope && scope->Runway && scope->Runway->IsActive()) {
        sight.RunwayBearing = -SignedAngle(scope->Runway->LocalEulerAngles().z);
        // The bar moves 0.1 units for a degree, so 1.9 units read as 19 degrees, where HumanPilot
        // takes it to be at its stop.
        sight.LineOffset = scope->HAlign->LocalPosition().x / 0.1f;
    }
    if (const auto* lens = Shown<GUIIflols>()) {
        const auto* sprite = lens->Object().Get<Sprite>();
        const auto* found = std::ranges::find(lens->SpriteIFLOLS, sprite ? sprite->Name : "");
        // The place in the list less one: the second sprite gives 0, which HumanPilot answers as
        // high, the third 1 for the glide path, and the fourth 2 for low. The first gives -1,
        // which counts as no lens.
        if (found != lens->SpriteIFLOLS.end()) sight.Lens = static_cast<int>(found - lens->SpriteIFLOLS.begin()) - 1;
    }
}

void ReadTargetMark(Sight& sight) {
    for (const auto* mark : Scene::FindAllOfType<GUITargetMark>()) {
        const bool drawn = (mark->Waypoint && mark->Waypoint->Object().IsActive()) ||
                           (mark->Target && mark->Target->Object().IsActive());
        const Vec2 at = Vec2(mark->Object().LocalPosition());
        // On the border of the view it shows only which way to turn.
        const Vec2 half = Canvas::Size() / 2.0f - Vec2(40, 40);
        // A mark on the border leaves TargetMark unset, so HumanPilot turns by the radar instead
        // of flying at a false place.
        if (drawn && std::abs(at.x) < half.x && std::abs(at.y) < half.y) sight.TargetMark = at / UnitsPerDegree;
    }
}

void ReadPanel(Sight& sight) {
    // Needs an active level, which Look has checked before it calls this.
    const Level& level = *Level::ActiveLevel;
    // A hidden box must not pass on its old text, or HumanPilot would go on obeying it.
    if (level.GUIMessage && level.GUIMessage->Object().IsActive() && level.GUIMessage->Label)
        sight.Message = level.GUIMessage->Label->Text;
    if (const auto* lever = OnThePanel<GUI_ThrottleSlider>()) {
        if (const auto* slider = lever->Object().GetInChildren<Slider>()) sight.Throttle = slider->Value();
    }
    if (const auto* lever = OnThePanel<GUI_FlapsSlider>()) {
        // The slider runs the other way: 1 on it is flaps in, stored as 0. Without a lever the
        // value stays unset, and HumanPilot then leaves the flaps alone.
        if (const auto* slider = lever->Object().GetInChildren<Slider>()) sight.Flaps = 1 - slider->Value();
    }
    if (const auto* gear = OnThePanel<GearBinding>()) {
        if (const auto* lever = gear->Object().GetInChildren<SingleControlManager_Switch>())
            sight.GearDown = lever->Checked();
    }
}

} // namespace

Sight Sight::Look() {
    Sight sight;
    // Stamped before the early returns, since HumanPilot picks pictures by age, even those taken
    // outside a flight.
    sight.Time = Time::Real();
    const Level* level = Level::ActiveLevel;
    sight.Flying = level && level->Started && Master::GameState == eGameState::PLAYING;
    if (!sight.Flying) return sight;

    // Read ahead of the speed check, because the lesson on views needs the message even when the
    // readouts are hidden.
    ReadPanel(sight);
    const auto* speed = Shown<GUI_CurrentSpeed_Label>();
    sight.Readouts = speed != nullptr;
    if (!speed) return sight;
    sight.Knots = static_cast<int>(NumberOn(speed->Object()));
    // The height shows either as one figure or as thousands and a remainder, which are added up: 2
    // and 350 make 2350.
    for (const auto* figure : AllShown<GUI_CurrentAltidute_Label>()) {
        using Mode = GUI_CurrentAltidute_Label::AltitudeMode;
        const int value = static_cast<int>(NumberOn(figure->Object()));
        if (figure->Mode == Mode::Total) sight.Feet = value;
        if (figure->Mode == Mode::Kilo) sight.Feet += 1000 * value;
        if (figure->Mode == Mode::Kilo_Part) sight.Feet += value;
    }
    if (const auto* pointer = Shown<GUI_PFD_Vertical_Speed>()) sight.Climb = ClimbOf(*pointer);
    ReadAttitude(sight);
    ReadRadar(sight);
    ReadTargetMark(sight);
    return sight;
}

} // namespace torvane
