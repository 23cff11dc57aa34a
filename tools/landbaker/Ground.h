#pragma once

#include "engine/core/Maths.h"

#include <vector>

namespace torvane {

/// The ground being made: a square grid of heights in metres above the sea.
class Ground {
public:
    Ground(Vec2 corner, float size, int resolution)
        : Corner(corner), Resolution(resolution), Cell(size / float(resolution - 1)),
          samples(std::size_t(resolution) * resolution) {}

    struct Sample {
        float Height = 0;
        /// How much water has run over it.
        float Flow = 0;
        /// 1 where it has been levelled for building.
        float Cleared = 0;
    };

    const Vec2 Corner;
    const int Resolution;
    const float Cell; ///< m

    /// Clamped at the edges.
    Sample& At(int x, int z) { return samples[Index(x, z)]; }
    const Sample& At(int x, int z) const { return samples[Index(x, z)]; }
    Vec2 PlaceOf(int x, int z) const { return Corner + Vec2(x, z) * Cell; }

    /// Rise over run.
    float SlopeAt(int x, int z) const {
        const Vec2 rise(At(x + 1, z).Height - At(x - 1, z).Height, At(x, z + 1).Height - At(x, z - 1).Height);
        return Length(rise) / (2 * Cell);
    }

    /// Calls `change(place, sample)` for every sample within `reach` metres of `centre` along both axes.
    template <class Change>
    void Around(Vec2 centre, float reach, Change change) {
        const glm::ivec2 low = glm::max((centre - reach - Corner) / Cell, 0.0f);
        const glm::ivec2 high = glm::min((centre + reach - Corner) / Cell, float(Resolution - 1));
        for (int z = low.y; z <= high.y; ++z)
            for (int x = low.x; x <= high.x; ++x) change(PlaceOf(x, z), At(x, z));
    }
    template <class Change>
    void Everywhere(Change change) {
        Around(Corner, Cell * float(Resolution), change);
    }

private:
    std::size_t Index(int x, int z) const {
        return std::size_t(std::clamp(z, 0, Resolution - 1)) * Resolution + std::clamp(x, 0, Resolution - 1);
    }

    std::vector<Sample> samples;
};

} // namespace torvane
