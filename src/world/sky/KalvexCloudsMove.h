#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace torvane {

struct Material;

/// Scrolls the pattern of a cloud layer that travels with the aircraft against the aircraft's motion, so that the
/// clouds seem to stand over the ground. One repeat of the pattern spans `PatternLength`; in a replay nothing moves.
class KalvexCloudsMove : public Behaviour {
public:
    static constexpr float PatternLength = 5000; ///< Metres.

    /// Its renderer's, shared with whatever else draws with it.
    std::shared_ptr<Material> mat;
    /// Where the aircraft was at the last step, over the Earth rather than in the shifting scene.
    Vec3 lastPosition;
    /// How far the pattern has moved, in repeats: two layers, each along x and z.
    Vec4 offset4;

    void OnStart() override;
    void OnStep(float dt) override;
};

} // namespace torvane
