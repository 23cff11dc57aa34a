#pragma once

#include "Ground.h"
#include "engine/core/Data.h"

/// The steps that shape the ground, each from an entry of a scenario's description.
namespace torvane::Landforms {

constexpr float SeaBed = -40; ///< m

void RaiseIsland(Ground& ground, const Data& island);
void CutValley(Ground& ground, const Data& valley);
/// Bends every height through a curve of [from, to] points: steep parts make cliffs, level ones ledges.
void Terrace(Ground& ground, const std::vector<Vec2>& curve);
void RaiseVolcano(Ground& ground, const Data& volcano);
/// Lets rain cut gullies and carry the soil downhill.
void Erode(Ground& ground, float dropsPerSample);
/// Lowers whatever would stand in the way of a place's approaches, and flattens the ground under it.
void Level(Ground& ground, const Data& place);

} // namespace torvane::Landforms
