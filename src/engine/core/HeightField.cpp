/*
 * Reads heights and normals between the grid's samples. `HeightAt` blends the three corners of the
 * triangle under a place, and `NormalAt` compares heights one cell to either side.
 */
#include "engine/core/HeightField.h"

namespace torvane {

float HeightField::HeightAt(Vec2 place) const {
    const auto cells = static_cast<float>(resolution - 1);
    const Vec2 grid = glm::clamp(place / Horizontal(Size), 0.0f, 1.0f) * cells;
    // The far edge counts to the last cell, so that x + 1 and z + 1 stay on the grid.
    const int x = std::min(static_cast<int>(grid.x), resolution - 2),
              z = std::min(static_cast<int>(grid.y), resolution - 2);
    const Vec2 within = grid - Vec2(x, z);

    const float east = At(x + 1, z), north = At(x, z + 1);
    if (within.x + within.y <= 1)
        return Size.y * (At(x, z) * (1 - within.x - within.y) + east * within.x + north * within.y);
    return Size.y * (At(x + 1, z + 1) * (within.x + within.y - 1) + east * (1 - within.y) + north * (1 - within.x));
}

Vec3 HeightField::NormalAt(Vec2 place) const {
    const Vec2 cell = Horizontal(Size) / static_cast<float>(resolution - 1);
    const Vec2 low = glm::max(place - cell, Vec2(0)), high = glm::min(place + cell, Horizontal(Size));
    const Vec2 rise{HeightAt({high.x, place.y}) - HeightAt({low.x, place.y}),
                    HeightAt({place.x, high.y}) - HeightAt({place.x, low.y})};
    // At an edge one side is cut short, so the rise is divided by the distance really spanned.
    const Vec2 slope = rise / glm::max(high - low, cell);
    return Normalized(Vec3(-slope.x, 1, -slope.y));
}

} // namespace torvane
