#include "game/screen/SafeAreaConf.h"

namespace torvane::SafeAreaConf {

namespace {

/// A very wide screen that keeps no margin of its own is given one.
bool NeedsMargin(Vec2 screen, Vec2 usable) {
    return screen.x / screen.y > ASPECT_THRESHOLD && usable == screen;
}

} // namespace

Vec2 GetSafeSize(Vec2 screen, Vec2 safeArea) {
    const Vec2 usable(std::min(safeArea.x, screen.x), screen.y);
    return NeedsMargin(screen, usable) ? Vec2(screen.x * CUSTOM_SAFE_SCALE, screen.y) : usable;
}

Vec3 GetSafeScale(Vec2 screen, Vec2 safeArea) {
    const Vec2 usable(std::min(safeArea.x, screen.x), safeArea.y);
    const float scale = NeedsMargin(screen, usable) ? CUSTOM_SAFE_SCALE : 2 - screen.y / safeArea.y;
    return {scale, scale, 1};
}

} // namespace torvane::SafeAreaConf
