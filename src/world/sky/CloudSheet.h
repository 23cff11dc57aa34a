#pragma once

#include "engine/render/MeshRenderer.h"

namespace torvane {

class Sky;

/// A thin, high layer of cloud at a fixed height, drawn level around each camera and faded out towards its rim. It
/// shows as much as the sky is clouded, and not at all under a clear one or at the lowest detail. `KalvexCloudsMove`
/// scrolls its pattern.
class CloudSheet : public MeshRenderer {
public:
    CloudSheet();

    float Height = 8000;  ///< Metres.
    float Opacity = 0.4f; ///< Under an overcast.
    Handle<Sky> ShadedBy; ///< Whose cloudiness it follows; without one it shows at full opacity.

    void Submit(DrawList& list) override;
};

} // namespace torvane
