#pragma once

#include "engine/core/HeightField.h"

#include <algorithm>
#include <vector>

namespace torvane {

/// Where each point of a piece of a height field lies on a square picture of it. Gentle ground is seen from above: its
/// plan fills the square. Steep ground is laid flat, so that the picture gives its faces about the texel that it gives
/// gentle ground: the plan is stretched along the way that the ground mostly falls, by how much longer its surface runs
/// there than its plan, and left as it is across; the piece then takes the middle of the square, and the ground around
/// it the rest.
class SurfaceChart {
public:
    /// For the samples from `first` to `last`, both included, by `stride`; stretched, the ground as far again on each
    /// side is charted too.
    SurfaceChart(const HeightField& heights, glm::ivec2 first, glm::ivec2 last, int stride, bool stretched);

    /// Where a point of the field's plane, in metres, lies on the square: 0 to 1 across it.
    Vec2 At(Vec2 place) const;
    /// The longer side of what the square shows, in metres of the surface.
    float Side() const { return std::max(size.x, size.y); }
    /// The way that the plan is stretched, a unit vector in the field's plane.
    Vec2 Along() const { return along; }
    /// The samples of the ground around the piece that the chart reaches, both ends included; beyond the field's edges,
    /// the ground runs on level.
    glm::ivec2 AroundFirst() const;
    glm::ivec2 AroundLast() const;

private:
    void Stretch(Vec2 direction);
    bool KeepsEveryTriangle() const;
    float Stretched(float run) const;
    Vec2 Flattened(Vec2 place) const;
    Vec2 PlaceOf(glm::ivec2 sample) const;
    Vec2 SlopeAt(glm::ivec2 sample) const;

    const HeightField& heights;
    glm::ivec2 first, last;
    int stride;
    Vec2 along{1, 0};
    /// The run along `along` where the stretch starts, the run of each step, and the stretched run at each step's
    /// start; no steps for the plan.
    float firstRun = 0, step = 1;
    std::vector<float> steps;
    Vec2 low, size{1};
};

} // namespace torvane
