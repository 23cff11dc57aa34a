/*
 * Holds the one shared surface size, whose sides `SetSize` raises to at least 1.
 */
#include "engine/platform/Screen.h"

namespace torvane::Screen {

namespace {

glm::ivec2 size{1280, 720};

} // namespace

int Width() {
    return size.x;
}
int Height() {
    return size.y;
}
void SetSize(int width, int height) {
    size = glm::max(glm::ivec2(width, height), 1);
}

} // namespace torvane::Screen
