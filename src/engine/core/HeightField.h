#pragma once

#include "engine/core/Maths.h"

#include <cstdint>
#include <vector>

namespace torvane {

/// A square grid of heights, shared by the terrain that draws it and the collider that makes it solid. It reaches
/// from the origin to `Size`. Each cell is cut into two triangles along the diagonal from (x + 1, z) to (x, z + 1).
/// Call `Touch` after changing it.
class HeightField {
public:
    /// `resolution` samples a side, usually a power of two plus one; `size` in metres.
    HeightField(int resolution, Vec3 size)
        : Size(size), resolution(resolution), samples(std::size_t(resolution) * resolution) {}

    Vec3 Size;

    int Resolution() const { return resolution; }
    /// A height as a fraction of `Size.y`, 0..1.
    float& At(int x, int z) { return samples[std::size_t(z) * resolution + x]; }
    float At(int x, int z) const { return samples[std::size_t(z) * resolution + x]; }
    const float* Samples() const { return samples.data(); }

    /// Metres above the origin at a place given in metres, exactly on the triangles; clamped at the edges.
    float HeightAt(Vec2 place) const;
    /// Smooth across cells.
    Vec3 NormalAt(Vec2 place) const;

    void Touch() { ++revision; }
    std::uint32_t Revision() const { return revision; }

private:
    int resolution;
    std::vector<float> samples;
    std::uint32_t revision = 0;
};

} // namespace torvane
