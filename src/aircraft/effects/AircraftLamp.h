#pragma once

#include "engine/render/MeshRenderer.h"

namespace torvane {

/// A light on an aircraft: a bright point by day and a halo after dark, which never shrinks out of sight.
class AircraftLamp : public MeshRenderer {
public:
    struct Kind {
        Color Colour;
        float Radius;      ///< Of the halo at night, in metres.
        float FlashPeriod; ///< Seconds; 0 for a steady light.
    };
    static constexpr Kind Port{{1, 0.12f, 0.08f}, 0.5f, 0};
    static constexpr Kind Starboard{{0.1f, 1, 0.35f}, 0.5f, 0};
    static constexpr Kind Beacon{{1, 0.3f, 0.2f}, 0.7f, 1.3f};
    static constexpr Kind Landing{{1, 0.95f, 0.8f}, 0.7f, 0};

    explicit AircraftLamp(const Kind& kind);

    void Submit(DrawList& list) override;

private:
    Kind kind;
};

} // namespace torvane
