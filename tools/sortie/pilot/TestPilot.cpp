/*
 * Plays a level by turning its current step into a manoeuvre, once a frame. Act deals with the
 * briefing, a crash and a missing step; AttendLesson then has first refusal of the step, and
 * FlyStep sorts what is left by its dynamic type. The manoeuvres go out through `air`, and
 * `screens` handles the menus. The chosen runway, the gorge track and hasLeftRunway carry over
 * from frame to frame and nothing here resets them, so a new level calls for a new TestPilot.
 */
#include "sortie/pilot/TestPilot.h"

#include "aircraft/Aircraft.h"
#include "controls/InputKeys.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "game/maths/Units.h"
#include "levels/challenges/TimedChallenges.h"
#include "levels/lessons/Lessons.h"
#include "levels/missions/CanyonMissions.h"
#include "levels/steps/FlightSteps.h"
#include "levels/steps/LandingSteps.h"
#include "levels/steps/Legs.h"
#include "levels/steps/TakeOffSteps.h"
#include "navigation/KW_NavigationManager.h"
#include "world/KW_WorldManager.h"

namespace torvane {

namespace {

constexpr Cruise Transit{.Height = 600, .Clearance = 200};
// Leaves Height at Cruise's default. Its Speed also sets the pace of the flight back through the
// gorge.
constexpr Cruise UnderRadar{.Speed = 170, .Clearance = 60};
constexpr Cruise Filming{.Speed = 130, .Clearance = 90};
/// Between airports of the real world, high enough for any ridge on the way and fast enough to arrive in time.
constexpr Cruise LongHaul{.Speed = 320, .Height = 3000, .Clearance = 400};
/// Nearer than this an airport of the real world is built, and its runways can be chosen.
constexpr float AirportInSight = 30000;

// Act relies on an active level that has an active aircraft from its first call on, as this and
// Plane dereference both.
Level& TheLevel() {
    return *Level::ActiveLevel;
}

Aircraft& Plane() {
    return *TheLevel().ActiveAircraft;
}

Vec3 Here() {
    return Plane().Object().Position();
}

float Heading() {
    return Plane().Object().EulerAngles().y;
}

template <class... Kinds, class T>
bool Is(const T& thing) {
    // A type derived from one of the kinds matches too, as dynamic_cast sees the whole hierarchy.
    return (dynamic_cast<const Kinds*>(&thing) || ...);
}

/// The first of the steps from the current one on that meets a test, or null.
template <class Test>
const LevelStep* Upcoming(Test test) {
    // The search begins with the current step itself, so a test which that step meets returns it
    // and not a later one.
    const auto& steps = TheLevel().Steps;
    const auto found = std::find_if(steps.begin() + TheLevel().CurrentStepIndex, steps.end(),
                                    [&](const auto& step) { return test(*step); });
    return found == steps.end() ? nullptr : found->get();
}

/// A step finds its target only when it begins.
SceneObject* TargetOf(const LevelStep& step) {
    // Before the step begins, TargetGO is still empty and the lookup goes by name. A missing or
    // empty name gives null, which callers take as a step with no place to go to.
    if (step.TargetGO) return step.TargetGO;
    return step.TargetName.value_or("").empty() ? nullptr : Legs::ObjectOf(TheLevel(), *step.TargetName);
}

/// The landing that a step only leads up to, or null.
const LevelStep* LandingAfter(const LevelStep& step) {
    // A step with a height limit must be flown low to its end, so it is never cut short for the
    // landing; it goes on to Cross instead. Otherwise the landing must share the step's
    // TargetName. Two steps that both lack a name match as well.
    if (step.AltLimit > 0) return nullptr;
    return Upcoming([&](const LevelStep& later) {
        return Is<LevelStep_LandingAirbase, LevelStep_LandingCarrier>(later) && later.TargetName == step.TargetName;
    });
}

/// Whether the step's target is built, and near enough to steer by.
bool IsInSight(const LevelStep& step) {
    // Height is left out of the distance, and a target that cannot be found counts as out of
    // sight.
    const SceneObject* target = TargetOf(step);
    return target && Length(Horizontal(target->Position() - Here())) < AirportInSight;
}

/// A heading towards a place that goes round high ground rather than over it.
float LowestWayTo(Vec3 place) {
    // Each detour costs the highest ground sampled along it, plus 2 for a degree of detour and 0.6
    // for a degree of turn. With the nose already on the bearing, a 300 m ridge straight ahead
    // costs 300, while a way 25 degrees aside over 200 m costs 200 + 50 + 15 = 265 and wins.
    // Ground below zero counts as zero.
    constexpr float Reach = 3600, Stride = 400, HeightPerDegree = 2;

    const float bearing = HeadingOf(place - Here());
    const auto cost = [&](float detour) {
        float highest = 0;
        // Sampling stops short of the place, so high ground beyond it has no say. Nearer than one
        // stride nothing is sampled, and the straight way wins on angle alone.
        for (float ahead = Stride; ahead < std::min(Reach, Distance(place, Here())); ahead += Stride) {
            const Vec3 point = Here() + DirectionOf(bearing + detour) * ahead;
            highest = std::max(highest, Level::GroundHeight(point.x, point.z));
        }
        // The share for the turn favours the side the aircraft already heads for. Without it, two
        // equal detours left and right could not be told apart by where the nose points.
        return highest +
               HeightPerDegree * (std::abs(detour) + 0.3f * std::abs(DeltaAngle(Heading(), bearing + detour)));
    };
    // Of equal costs the first listed wins, so zero stands at the front to prefer the straight
    // way.
    return bearing + std::ranges::min({0, -12, 12, -25, 25, -40, 40, -60, 60}, {}, cost);
}

} // namespace

// A level may have no current step. The aircraft then flies on along its heading if its state is
// INVOLO, and otherwise stops.
void TestPilot::Act(float seconds) {
    // Runs ahead of the checks, so `air` is also told of frames spent in the briefing or after a
    // crash.
    air.BeginFrame(seconds);
    const LevelStep* step = TheLevel().CurrentStep;
    if (!TheLevel().Started) screens.LeaveBriefing();
    else if (Plane().IsCrashed()) return;
    else if (!step) Plane().Stato == eAereoState::INVOLO ? air.Hold(Heading(), Transit) : air.Stop();
    else if (!AttendLesson(*step)) FlyStep(*step);
}

// The first test that fits decides. A step whose type meets two of them takes the earlier, so
// moving a line can change the manoeuvre.
void TestPilot::FlyStep(const LevelStep& step) {
    if (Is<LevelStep_TakeOffCarrierSetup>(step)) return;
    if (Is<DepartureStep>(step)) return Depart();
    if (Is<LevelStep_ThrottleMax, LevelStep_ThrottleLow, LevelStep_FlapsDown, GearStep>(step))
        return ObeyInstruction(step);
    if (Is<LevelStep_Landing>(step)) return Land(step);
    if (Is<LevelStep_FreeFlight>(step)) return Roam(step);
    if (Is<LevelStep_Follow>(step)) return Follow(*step.TargetGO);
    if (Is<LevelStep_FlyUpTo>(step)) return air.Hold(Heading(), {.Height = step.AltLimit * Units::Foot + 1000});
    if (const auto* refuel = dynamic_cast<const LevelStep_Refuel*>(&step)) return Refuel(*refuel);
    if (const auto* circuit = dynamic_cast<const LevelStep_TouchAndGo*>(&step)) {
        // The step stays current after the wheels have touched, so without this check the pilot
        // would go on with the landing instead of climbing away.
        if (circuit->HasTouched()) return air.Hold(Heading(), Transit);
        return air.LandOnRunway(ChooseRunway(step.TargetGO));
    }
    // Far from the target the coordinates lead the way; once it is in sight, the step falls
    // through to the code below and is flown by the object itself.
    if (const auto* far = dynamic_cast<const LevelStep_FlyToCoordinate*>(&step); far && !IsInSight(step))
        return air.FlyTo(KW_WorldManager::instance->WorldPositionFromCoords(far->Latitude, far->Longitude), LongHaul);
    // A hovering aircraft comes down where it stops, so it first goes where the step sends it.
    const SceneObject* target = TargetOf(step);
    // Aircraft without Vertical may begin the landing from any distance. One with it must first
    // come within the step's Distance, unless there is no target to reach.
    const bool overhead = !Plane().Vertical || !target || Distance(Here(), target->Position()) < step.Distance;
    if (const LevelStep* landing = LandingAfter(step); landing && overhead) return Land(*landing);
    Cross(step);
}

// In the three tutorials the answer is true even when no control was touched, for instance while
// the step is not yet displayed. That keeps FlyStep from flying a lesson.
bool TestPilot::AttendLesson(const LevelStep& step) {
    if (Is<Level_Tutorial1>(TheLevel())) {
        if (Is<LevelStep_SwitchView>(step) && step.Displayed) air.Hands.Press(Buttons::View);
    } else if (Is<Level_Tutorial2>(TheLevel())) {
        if (step.Displayed) PractiseSpeed();
    } else if (Is<Level_Tutorial3>(TheLevel())) {
        PractiseStick();
    } else {
        return false;
    }
    return true;
}

void TestPilot::PractiseSpeed() {
    switch (TheLevel().CurrentStepIndex) {
    case Level_Tutorial2::SpeedUp: return air.Hands.Throttle(1);
    case Level_Tutorial2::SlowDown: return air.Hands.Throttle(0);
    case Level_Tutorial2::Brake: return air.Hands.Brake();
    case Level_Tutorial2::LowerGear: return air.Hands.Gear(true);
    case Level_Tutorial2::RaiseGear: return air.Hands.Gear(false);
    }
}

void TestPilot::PractiseStick() {
    const int step = TheLevel().CurrentStepIndex;
    // The first figure is the pitch, nose up, and the second the bank to the right.
    if (step == Level_Tutorial3::Dive) air.HoldAttitude(-12, 0);
    if (step == Level_Tutorial3::Climb) air.HoldAttitude(12, 0);
    if (step == Level_Tutorial3::TurnRight) air.HoldAttitude(0, 45);
    if (step == Level_Tutorial3::TurnLeft) air.HoldAttitude(0, -45);
    if (step >= Level_Tutorial3::FirstFrame)
        air.FlyThrough(KW_NavigationManager::instance->CurrentTargetTag()->Object().Position(), 150);
}

/// Does just what the step asks, and meanwhile lets the aircraft fly on.
void TestPilot::ObeyInstruction(const LevelStep& step) {
    if (Is<LevelStep_ThrottleMax>(step)) air.Hands.Throttle(1);
    if (Is<LevelStep_ThrottleLow>(step)) air.Hands.Throttle(0.25f);
    if (Is<LevelStep_FlapsDown>(step)) air.Hands.Flaps(true);
    // One test serves both directions: a LevelStep_GearDown lowers the gear, any other GearStep
    // raises it.
    if (Is<GearStep>(step)) air.Hands.Gear(Is<LevelStep_GearDown>(step));
    if (Plane().Stato == eAereoState::INVOLO) air.HoldAttitude(2, 0);
}

// Called again each frame, it returns early until the launch is displayed, the wingman has had his
// 9 seconds and TakeOff reports that it is done. Nothing is remembered in between.
void TestPilot::Depart() {
    const LevelStep& step = *TheLevel().CurrentStep;
    if (Is<LevelStep_Launch>(step) && !step.Displayed) return;
    // A wingman goes first.
    const bool behindWingman = step.TargetName == "RED2";
    if (behindWingman && TheLevel().LevelTime < 9) return;
    if (Is<Level2_Mission05>(TheLevel())) return FlyGorge(Track::Way::Back, UnderRadar.Speed);
    if (!air.TakeOff()) return;

    // A LevelStep_FlyUnder anywhere ahead keeps the departure low from the start.
    const bool staysLow = Upcoming([](const LevelStep& later) { return Is<LevelStep_FlyUnder>(later); });
    air.Hold(Heading(), staysLow || behindWingman ? UnderRadar : Transit);
}

// The order counts: the gorge mission overrides any target, and a missing target must be caught
// before the branches that dereference it. A limited height uses Hold with a chosen heading, as
// FlyTo would take the place itself and leave no room for a detour.
void TestPilot::Cross(const LevelStep& step) {
    const SceneObject* target = TargetOf(step);
    if (Is<Level2_Mission05>(TheLevel())) FlyGorge(Track::Way::Back, UnderRadar.Speed);
    else if (!target) air.Hold(Heading(), Transit);
    else if (Is<LevelStep_Recoinssance>(step)) air.FlyTo(target->Position(), Filming);
    else if (step.AltLimit > 0) air.Hold(LowestWayTo(target->Position()), UnderRadar);
    else air.FlyTo(target->Position(), Transit);
}

void TestPilot::Follow(const SceneObject& leader) {
    // Any nearer, and the leader would speed up to make room.
    constexpr float Behind = 350;

    if (!Is<Level2_Mission02>(TheLevel())) return air.Follow(leader, Behind, 60);
    const float gap = Distance(Here(), leader.Position());
    // Speed follows the gap, 0.1 for each metre: 350 m behind gives 150, 550 m gives 170. The
    // limits are reached at 150 m and 650 m.
    FlyGorge(Track::Way::Out, Clamp(150 + 0.1f * (gap - Behind), 130, 180));
}

void TestPilot::FlyGorge(Track::Way way, float speed) {
    // The track is loaded on the first call, and `way` has no effect after that.
    if (!gorge) gorge.emplace("gorge", way);
    if (!air.TakeOff()) return;
    air.Hands.Gear(false);
    // Aims at the point three seconds ahead, 510 m at a speed of 170, so a faster flight looks
    // further into the bends.
    air.Steer(Normalized(gorge->PointAhead(Here(), 3 * speed) - Here()) * speed);
}

void TestPilot::Refuel(const LevelStep_Refuel& step) {
    if (Plane().Stato == eAereoState::REFUELING) return;
    // While Tanker() gives null, the step's TargetGO must be set, for the pilot flies there
    // instead.
    if (step.Tanker()) air.CatchTanker(*step.Tanker());
    else air.FlyThrough(step.TargetGO->Position(), 170, 150);
}

/// A challenge's open step lasts until its time is up; any other is left by way of the pause screen.
void TestPilot::Roam(const LevelStep& step) {
    const bool isTimed = TheLevel().LevelAvailableTime > 0;
    if (!isTimed && !Lingers) screens.LeaveFlight();
    else if (isTimed && step.TargetGO) air.FlyThrough(step.TargetGO->Position());
    else if (isTimed) air.Hold(Heading(), {.Speed = Plane().MaxSpeed, .Height = 1500});
    else if (Plane().Stato != eAereoState::INVOLO) air.Stop();
    else air.FlyTo({}, Transit);
}

void TestPilot::Land(const LevelStep& step) {
    SceneObject* target = TargetOf(step);
    if (Is<LevelStep_LandingCarrier>(step)) return air.LandOnCarrier(3);
    if (Is<LevelStep_LandingNear>(step)) return LandBeside(*target);
    // In the air this falls through to the ordinary landing, which chooses the runway that
    // TaxiToHangar needs later.
    if (Is<LevelStep_LandingHangar>(step) && IsOnGround(Plane().Stato)) return TaxiToHangar(*target);

    const SceneObject& marker = ChooseRunway(target);
    if (Is<Level_VerticalLanding>(TheLevel())) air.LandVertically(Strip::OfRunway(marker));
    else air.LandOnRunway(marker);
}

/// The target lies in the middle of a strip of road.
void TestPilot::LandBeside(const SceneObject& target) {
    constexpr float LandingRun = 650;

    Strip road{target.Position(), HeadingOf(target.Forward()), {}};
    if (TheLevel().AircraftItem->Vertical) return air.LandVertically(road);
    // Taxis up once the aircraft is slow and still more than 100 m short of the target; otherwise
    // the landing carries on.
    if (IsOnGround(Plane().Stato) && Plane().Velocita < 20 && road.Locate(Here()).z < -100)
        return air.TaxiTo(target.Position(), 15);
    // Touching down 650 m early leaves the landing run to end near the target. The strip is built
    // afresh on each call, so the shift does not add up.
    road.Aim -= road.Forward() * LandingRun;
    air.Land(road);
}

/// By the taxiway that leads straight from the runway to the hangar.
void TestPilot::TaxiToHangar(SceneObject& airbase) {
    const SceneObject& road = *airbase.FindDescendant("over_stradahangar");
    // The point on the airbase's own z axis that lies level with the taxiway.
    const Vec3 junction = airbase.TransformPoint({0, 0, road.LocalPosition().z});
    // Has to stay true once set: on the way to the hangar the junction falls more than 14 m
    // behind, and the pilot would otherwise turn back to it.
    hasLeftRunway = hasLeftRunway || Length(Horizontal(junction - Here())) < 14;
    if (Plane().Velocita > 25) air.LandOnRunway(*runway);
    else if (!hasLeftRunway) air.TaxiTo(junction, 15);
    else if (Length(Horizontal(road.Position() - Here())) > 45) air.TaxiTo(road.Position(), 12);
    else air.Stop();
}

const SceneObject& TestPilot::ChooseRunway(SceneObject* airbase) {
    constexpr float Final = 4000;

    // Keeps the first choice, as the nearest approach may change while the aircraft manoeuvres.
    if (runway) return *runway;
    float nearest = INFINITY;
    for (const KW_ILS* approach : airbase ? airbase->GetAllInChildren<KW_ILS>() : Scene::FindAllOfType<KW_ILS>()) {
        const SceneObject& marker = approach->Object();
        if (TheLevel().ActiveCarrier && marker.IsWithin(*TheLevel().ActiveCarrier)) continue;
        const Strip strip = Strip::OfRunway(marker);
        // Measures to a point 4 km out on the approach, not to the runway, which favours the end
        // that can be joined without flying round. From 10 km out in line with the runway, the
        // near end's point is 6 km away and the opposite approach's about 14 km.
        const float distance = Distance(Here(), strip.Aim - AngleAxis(strip.Heading, AxisY) * AxisZ * Final);
        if (distance >= nearest) continue;
        nearest = distance;
        runway = &marker;
    }
    // At least one approach must have passed the loop, or there is nothing to dereference.
    return *runway;
}

} // namespace torvane
