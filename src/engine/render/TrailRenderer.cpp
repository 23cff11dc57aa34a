#include "engine/render/TrailRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace torvane {

namespace {

constexpr float PointsPerLifetime = 48;
/// A longer move in one frame is a teleport, in metres.
constexpr float LongestMove = 1000;

} // namespace

void TrailRenderer::Clear() {
    Points.clear();
    birthTimes.clear();
}

// The first point rides on the object; the others stay where they were laid, the oldest last.
void TrailRenderer::OnLateFrame(float /*dt*/) {
    if (!Graphics::IsAvailable()) return;
    const float now = Time::Now();
    while (Points.size() > 1 && now - birthTimes[Points.size() - 2] > Lifetime) {
        Points.pop_back();
        birthTimes.pop_back();
    }

    const Vec3 shift = Graphics::WorldShift() - std::exchange(knownShift, Graphics::WorldShift());
    for (Vec3& point : Points) point += shift;

    const Vec3 here = Object().DrawnPosition();
    const bool resumed = Emitting && !wasEmitting;
    wasEmitting = Emitting;
    if (!Emitting) return;
    if (resumed || (!Points.empty() && Distance(here, Points[0]) > LongestMove)) Clear();
    if (Points.size() < 2 || birthTimes[0] - birthTimes[1] > Lifetime / PointsPerLifetime) {
        Points.emplace(Points.begin());
        birthTimes.emplace(birthTimes.begin());
    }
    Points[0] = here;
    birthTimes[0] = now;
}

void TrailRenderer::OnDisable() {
    LineRenderer::OnDisable();
    Clear();
}

float TrailRenderer::ShareAt(std::size_t point) const {
    return Clamp01((Time::Now() - birthTimes.at(point)) / Lifetime);
}

const Material& TrailRenderer::PlainSurface() const {
    static const auto vapour = Material::Translucent("Trail", Blend::Alpha);
    return *vapour;
}

} // namespace torvane
