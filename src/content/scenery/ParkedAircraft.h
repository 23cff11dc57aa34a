#pragma once

#include "engine/render/MeshRenderer.h"

#include <vector>

namespace torvane {

/// The aircraft parked on an apron or a deck, or the shades under them: each one's mesh drawn where it stands with
/// `Surface`. Aprons park a few types many times, and all of one type share its mesh rather than hold a merged copy.
/// `MaxDistance` and `Mirrored` apply to each one alone; `Geometry` is unused.
class ParkedAircraft : public MeshRenderer {
public:
    struct Spot {
        std::shared_ptr<Mesh> Model;
        Mat4 Pose; ///< In the object's frame.
    };
    std::vector<Spot> Spots;

    void Submit(DrawList& list) override;
    Bounds LocalBounds() const override;
};

} // namespace torvane
