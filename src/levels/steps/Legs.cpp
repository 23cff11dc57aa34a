/*
 * Builds the usual legs of a flight by adding configured steps to a level. Toward creates a step
 * of the wanted kind and aims it at a place, and the public functions chain distance, texts and
 * radio call onto it. The carrier is special throughout: it is taken from the level and has its
 * own step kinds, distances and messages. Each leg returns its step, still open to changes by the
 * caller.
 */
#include "levels/steps/Legs.h"

#include "engine/core/Assets.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/steps/FlightSteps.h"
#include "levels/steps/LandingSteps.h"
#include "levels/steps/TakeOffSteps.h"

#include <fmt/format.h>

namespace torvane::Legs {

namespace {

constexpr float DepartureDistance = 1000;

// Returns the concrete kind, not LevelStep, so that Land can still reach ClearsToLand.
template <class Kind>
Kind& Toward(Level& level, std::string_view place) {
    Kind& step = level.AddStep<Kind>();
    step.Target(place, ObjectOf(level, place));
    return step;
}

template <class Kind>
LevelStep& LeaveCarrier(Level& level) {
    return Toward<Kind>(level, Carrier).Within(DepartureDistance).Orders("msg_takeoffcarrier");
}

} // namespace

SceneObject* ObjectOf(const Level& level, std::string_view place) {
    // The carrier's id is no scene name; the level holds that object, and all other places are
    // looked up by name.
    return place == Carrier ? level.ActiveCarrier.Get() : Scene::Find(place);
}

const SceneObject& TakeoffTag(SceneObject& strip) {
    // A strip without the tag throws, since there would be no place or heading to start from.
    if (const SceneObject* tag = strip.FindDescendant("TakeoffTag")) return *tag;
    throw AssetError(fmt::format(R"({}: "{}" has no "TakeoffTag")", Scene::Name(), strip.Name));
}

std::string DrawAirbase() {
    const auto scenario = std::ranges::find(Master::Scenarios, Scene::Name(), &ScenarioItem::Scene);
    // A scene that no scenario lists falls back to one fixed airbase id.
    return scenario == Master::Scenarios.end() ? "ARP1" : scenario->GetRandomAirport();
}

LevelStep& TakeOffAlong(Level& level, SceneObject& strip) {
    const SceneObject& tag = TakeoffTag(strip);
    auto& step = level.AddStep<LevelStep_TakeOff>();
    // A start position other than the zero vector makes the step line up here instead of searching
    // for a runway threshold.
    step.StartPosition = tag.Position();
    step.StartAngle = tag.EulerAngles().y;
    return step.Target(strip.Name, &strip).Within(DepartureDistance).Orders("msg_takeoffairbase");
}

LevelStep& TakeOff(Level& level, std::string_view place) {
    if (place == Carrier) return LeaveCarrier<LevelStep_TakeOffCarrier>(level);
    return TakeOffAlong(level, *Handle<SceneObject>(ObjectOf(level, place)));
}

LevelStep& TakeOffFromDeck(Level& level) {
    return LeaveCarrier<LevelStep_TakeOffCarrierTaxi>(level);
}

LevelStep& HeadFor(Level& level, std::string_view place) {
    // No briefing is set, which keeps the leg off the checklist; FlyTo adds one to the same step.
    LevelStep& step = Toward<LevelStep_FlyTo>(level, place);
    if (place == Carrier) return step.Within(3000).Says("msg_flytocarrier").Calls("flycarrier");
    return step.Within(5000).Says("msg_flytoairbase").Calls("flyairbase");
}

LevelStep& FlyTo(Level& level, std::string_view place) {
    return HeadFor(level, place).Briefing(place == Carrier ? "msg_flytocarrier" : "msg_flytoairbase");
}

LevelStep& Land(Level& level, std::string_view place) {
    // ClearsToLand has to come first in the chain: it belongs to the landing kinds, while Briefing
    // and Calls return a plain LevelStep. It also sets the message, so no Says is needed.
    if (place == Carrier)
        return Toward<LevelStep_LandingCarrier>(level, place)
            .ClearsToLand()
            .Briefing("msg_landoncarrier")
            .Calls("landcarrier");
    return Toward<LevelStep_LandingAirbase>(level, place)
        .ClearsToLand()
        .Briefing("msg_landonairbase")
        .Calls("landairbase");
}

void FlyToAndLand(Level& level, std::string_view place) {
    FlyTo(level, place);
    Land(level, place);
}

LevelStep& Refuel(Level& level, SceneObject& rendezvous) {
    // Checklist and message use different texts here, hence Briefing and Says in place of Orders.
    LevelStep& step = level.AddStep<LevelStep_Refuel>().Target("WR", &rendezvous).Within(2500);
    return step.Briefing("msg_inflightrefuel").Says("msg_inflightrefueldesc").Calls("flynextwaypoint");
}

LevelStep& FlyFreely(Level& level) {
    return level.AddStep<LevelStep_FreeFlight>().Orders("msg_freeflight");
}

} // namespace torvane::Legs
