#pragma once

#include "engine/render/Renderer.h"

namespace torvane {

/// The glow of a lamp, or of many in one draw. It faces the camera, carries far through fog and never shrinks below a
/// few pixels. It lights nothing around it.
class Halo : public Renderer {
public:
    /// With no lamps yet.
    Halo();
    /// One lamp at the object's origin.
    Halo(Color color, float size);

    /// These two multiply every lamp's colour.
    Color Tint;
    float Intensity = 1;

    /// `size` is the width of the glow in metres; `row`, for a lamp that stands in a row, the step to the next lamp.
    void AddLamp(Vec3 localPosition, Color color, float size, Vec3 row = {});
    /// The fewest pixels that a far lamp's glow reaches out from its centre, about three unless set. Rows of lamps
    /// that must stay apart from far off, such as a runway's two edges, take fewer; and then, once drawn larger than
    /// they are, each glows from the middle of the nearest pixel, so that it does not twinkle as it moves, unless its
    /// row's lamps stand so close on the screen that they glow as a line.
    void SetLeastRadius(float pixels);

    void Submit(DrawList& list) override;
    /// The lamps' centres, grown by the largest glow: they stand at their centres, so the box would be too flat.
    Bounds LocalBounds() const override;

private:
    Mesh quads;
    Material surface;
};

} // namespace torvane
