#pragma once

#include "engine/core/Geometry.h"

namespace torvane {

/// The surface that the game is shown on, in pixels. It has a size even when nothing is drawn.
namespace Screen {

int Width();
int Height();
inline Vec2 Size() {
    return {Width(), Height()};
}
/// The part clear of notches and rounded corners: on a desktop, all of it.
inline Rect SafeArea() {
    return {{0, 0}, Size()};
}
/// For the window, and for tests that have none.
void SetSize(int width, int height);

} // namespace Screen

} // namespace torvane
