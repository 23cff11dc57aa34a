#pragma once

#include "levels/steps/LevelStep.h"

namespace torvane {

/// The legs that most flights are made of. Each adds its step to a level with the usual target, distance, message and
/// radio call, and returns it for whatever differs. A place is an airbase's id, or `Carrier`.
namespace Legs {

constexpr std::string_view Carrier = "CAR";

/// The scene object that a navigation id stands for.
SceneObject* ObjectOf(const Level& level, std::string_view place);
/// Where a take-off from an airbase or a road starts, facing along it.
const SceneObject& TakeoffTag(SceneObject& strip);
/// One of the present scene's airbases, at random.
std::string DrawAirbase();

LevelStep& TakeOffAlong(Level& level, SceneObject& strip);
/// From the runway, or from the catapult.
LevelStep& TakeOff(Level& level, std::string_view place);
LevelStep& TakeOffFromDeck(Level& level);
/// Not listed in the checklist.
LevelStep& HeadFor(Level& level, std::string_view place);
LevelStep& FlyTo(Level& level, std::string_view place);
LevelStep& Land(Level& level, std::string_view place);
void FlyToAndLand(Level& level, std::string_view place);
LevelStep& Refuel(Level& level, SceneObject& rendezvous);
LevelStep& FlyFreely(Level& level);

} // namespace Legs

} // namespace torvane
