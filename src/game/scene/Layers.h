#pragma once

namespace torvane {

/// The layers that the game puts its objects on, for cameras and rays to pick by.
namespace Layers {

constexpr int Default = 0;
constexpr int IgnoreRays = 2;
constexpr int Water = 4;
constexpr int Interface = 5;
constexpr int Aircraft = 8;
constexpr int Cockpit = 9;
constexpr int Sky = 10;
constexpr int Carrier = 13;
constexpr int Ground = 15;
constexpr int Map = 19;
constexpr int AirportBase = 31;

} // namespace Layers

} // namespace torvane
