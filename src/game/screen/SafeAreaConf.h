#pragma once

#include "engine/platform/Screen.h"

namespace torvane {

/// The room for on-screen controls: clear of notches, and a little in from the edges of a very wide screen.
namespace SafeAreaConf {

constexpr float ASPECT_THRESHOLD = 1.78f;
constexpr float CUSTOM_SAFE_SCALE = 0.95f;

/// All sizes are pixels.
Vec2 GetSafeSize(Vec2 screen = Screen::Size(), Vec2 safeArea = Screen::SafeArea().Size);
Vec3 GetSafeScale(Vec2 screen = Screen::Size(), Vec2 safeArea = Screen::SafeArea().Size);

} // namespace SafeAreaConf

} // namespace torvane
