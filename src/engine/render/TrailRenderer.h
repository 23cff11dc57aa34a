#pragma once

#include "engine/render/LineRenderer.h"

namespace torvane {

/// A soft ribbon left behind its object, which fades from the start values at the object to the end values.
class TrailRenderer : public LineRenderer {
public:
    float Lifetime = 1; ///< Seconds of game time.
    /// While false, no more is laid and what is there fades away. Disabling the trail removes it at once.
    bool Emitting = true;

    void Clear();

    void OnLateFrame(float dt) override;
    void OnDisable() override;

private:
    float ShareAt(std::size_t point) const override;
    const Material& PlainSurface() const override;

    std::vector<float> birthTimes;
    glm::dvec3 knownShift;
    bool wasEmitting = false;
};

} // namespace torvane
