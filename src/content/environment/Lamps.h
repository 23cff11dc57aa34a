#pragma once

#include "engine/render/Halo.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace torvane {

namespace LampColors {
constexpr Color White = Color::Hex(0xFFF2D8), Amber = Color::Hex(0xFFB040), Red = Color::Hex(0xFF3020),
                Green = Color::Hex(0x30FF70), Blue = Color::Hex(0x4070FF);
} // namespace LampColors

/// A child with a `LightsGroup` and an empty halo, to be given its lamps. They shine at night, from a light quality of
/// `qualityLevel` up; 0 suits those that a pilot needs.
///
///     Halo& edge = AddNightLamps(deck, "EdgeLights");
///     edge.AddLamp({12, 20, -80}, LampColors::White, 1.5f);
Halo& AddNightLamps(SceneObject& parent, std::string_view name, int qualityLevel = 0);
/// Lamps that shine by day, fainter than at night, and only towards a camera that looks along the parent's +z, or
/// along its -z when `againstParent`: approach lights, which show a pilot on a long final where the runway lies
/// before its paint does.
Halo& AddDayLamps(SceneObject& parent, std::string_view name, bool againstParent = false);
/// The same, lit for `onTime` seconds in every `cycle`.
Halo& AddBlinkingLamps(SceneObject& parent, std::string_view name, float cycle, float onTime, int qualityLevel = 0);
/// A row of lamps across a frame: its middle, on the frame's arm, and half its width.
struct LampBar {
    Vec3 Centre;
    float HalfWidth;
};
/// The masts and arms that carry a row of approach lights over the ground, one for each bar.
void AddLampFrames(SceneObject& parent, std::span<const LampBar> bars);
/// A flash that runs along `places` again and again at night.
void AddRunningLamps(SceneObject& parent, std::string_view name, std::span<const Vec3> places, Color color, float size,
                     int qualityLevel = 0);

} // namespace torvane
