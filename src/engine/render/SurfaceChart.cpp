#include "engine/render/SurfaceChart.h"

#include <algorithm>
#include <cmath>

namespace torvane {

namespace {

/// Room left around the piece on the square, as a share of its side on each side: the smaller levels of a picture
/// blend its border in.
constexpr float Margin = 1.0f / 64;

/// The samples from `first` to `last` by `stride` along one axis, the last one included.
std::vector<int> SamplesBetween(int first, int last, int stride) {
    std::vector<int> samples;
    for (int at = first; at < last; at += stride) samples.push_back(at);
    samples.push_back(last);
    return samples;
}

/// Finer than the samples, so that a face askew to the grid is not spread over the ground beside it.
constexpr std::size_t StepsPerSample = 4;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

SurfaceChart::SurfaceChart(const HeightField& heights, glm::ivec2 first, glm::ivec2 last, int stride, bool stretched)
    : heights(heights), first(first), last(last), stride(stride) {
    if (!stretched) {
        low = PlaceOf(first);
        size = glm::max(PlaceOf(last) - low, 1e-3f);
        return;
    }
    // The way that the ground mostly falls, either way: the widest axis of its slopes.
    float xx = 0, xz = 0, zz = 0;
    for (int z : SamplesBetween(first.y, last.y, stride)) {
        for (int x : SamplesBetween(first.x, last.x, stride)) {
            const Vec2 slope = SlopeAt({x, z});
            xx += slope.x * slope.x;
            xz += slope.x * slope.y;
            zz += slope.y * slope.y;
        }
    }
    const float angle = 0.5f * std::atan2(2 * xz, xx - zz);
    Stretch({std::cos(angle), std::sin(angle)});
    // Stretched askew, a triangle may turn over; stretched along an axis of the grid, none can.
    if (!KeepsEveryTriangle()) Stretch(std::abs(along.x) >= std::abs(along.y) ? Vec2(1, 0) : Vec2(0, 1));
}

glm::ivec2 SurfaceChart::AroundFirst() const {
    return first - (last - first);
}

glm::ivec2 SurfaceChart::AroundLast() const {
    return last + (last - first);
}

Vec2 SurfaceChart::PlaceOf(glm::ivec2 sample) const {
    return Vec2(sample) * Horizontal(heights.Size) / float(heights.Resolution() - 1);
}

// The rise over the run towards +x and +z, across the samples a stride to either side.
Vec2 SurfaceChart::SlopeAt(glm::ivec2 sample) const {
    const int edge = heights.Resolution() - 1;
    const glm::ivec2 before = glm::max(sample - stride, 0), after = glm::min(sample + stride, edge);
    const Vec2 run = PlaceOf(after) - PlaceOf(before);
    const auto height = [&](int x, int z) { return heights.At(x, z) * heights.Size.y; };
    return {run.x > 0 ? (height(after.x, sample.y) - height(before.x, sample.y)) / run.x : 0,
            run.y > 0 ? (height(sample.x, after.y) - height(sample.x, before.y)) / run.y : 0};
}

void SurfaceChart::Stretch(Vec2 direction) {
    along = direction;
    const std::vector<int> xs = SamplesBetween(AroundFirst().x, AroundLast().x, stride);
    const std::vector<int> zs = SamplesBetween(AroundFirst().y, AroundLast().y, stride);

    // The steps, a few for each sample across, span the runs of the four corners.
    float lastRun = -INFINITY;
    firstRun = INFINITY;
    for (int z : {zs.front(), zs.back()}) {
        for (int x : {xs.front(), xs.back()}) {
            const float run = Dot(PlaceOf({x, z}), along);
            firstRun = std::min(firstRun, run);
            lastRun = std::max(lastRun, run);
        }
    }
    const auto count = StepsPerSample * std::max(xs.size(), zs.size());
    step = std::max(lastRun - firstRun, 1e-3f) / float(count);

    // Each step is stretched by the mean length of the surface along `along` over a metre of plan, at its samples
    // within the field.
    const int edge = heights.Resolution() - 1;
    std::vector<float> lengths(count), samples(count);
    for (int z : zs) {
        for (int x : xs) {
            if (glm::clamp(glm::ivec2(x, z), 0, edge) != glm::ivec2(x, z)) continue;
            const auto at = std::min(std::size_t((Dot(PlaceOf({x, z}), along) - firstRun) / step), count - 1);
            lengths[at] += std::sqrt(1 + Square(Dot(SlopeAt({x, z}), along)));
            ++samples[at];
        }
    }
    steps.assign(1, 0);
    float stretch = 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (samples[i] > 0) stretch = lengths[i] / samples[i];
        steps.push_back(steps.back() + stretch * step);
    }

    // The piece in the middle of the square.
    Vec2 lowest(INFINITY), highest(-INFINITY);
    for (int z : SamplesBetween(first.y, last.y, stride)) {
        for (int x : SamplesBetween(first.x, last.x, stride)) {
            const Vec2 flat = Flattened(PlaceOf({x, z}));
            lowest = glm::min(lowest, flat);
            highest = glm::max(highest, flat);
        }
    }
    const Vec2 extent = highest - lowest;
    size = Vec2(std::max({extent.x, extent.y, 1e-3f}) * (1 + 2 * Margin));
    low = (lowest + highest - size) / 2.0f;
}

// No triangle of the piece's grid, cut as the mesh cuts it, faces the other way or shrinks to nothing on the square.
bool SurfaceChart::KeepsEveryTriangle() const {
    const std::vector<int> xs = SamplesBetween(first.x, last.x, stride);
    const std::vector<int> zs = SamplesBetween(first.y, last.y, stride);
    const float least = 1e-6f * size.x * size.y;
    const auto keeps = [&](glm::ivec2 a, glm::ivec2 b, glm::ivec2 c) {
        const Vec2 planA = PlaceOf(a), planB = PlaceOf(b), planC = PlaceOf(c);
        const Vec2 flatA = Flattened(planA), flatB = Flattened(planB), flatC = Flattened(planC);
        const float plan = Cross(planB - planA, planC - planA), flat = Cross(flatB - flatA, flatC - flatA);
        return plan * flat > 0 && std::abs(flat) > least;
    };
    for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const glm::ivec2 corner{xs[i], zs[j]}, across{xs[i + 1], zs[j]}, up{xs[i], zs[j + 1]};
            if (!keeps(corner, up, across) || !keeps(across, up, {xs[i + 1], zs[j + 1]})) return false;
        }
    }
    return true;
}

// Beyond the steps, the plan is not stretched.
float SurfaceChart::Stretched(float run) const {
    if (steps.empty()) return run;
    const float at = (run - firstRun) / step;
    const auto count = float(steps.size() - 1);
    if (at <= 0) return at * step;
    if (at >= count) return steps.back() + (at - count) * step;
    const auto i = std::size_t(at);
    return steps[i] + (at - float(i)) * (steps[i + 1] - steps[i]);
}

Vec2 SurfaceChart::Flattened(Vec2 place) const {
    return {Stretched(Dot(place, along)), Cross(along, place)};
}

Vec2 SurfaceChart::At(Vec2 place) const {
    return (Flattened(place) - low) / size;
}

} // namespace torvane
