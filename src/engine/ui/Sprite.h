#pragma once

#include "engine/ui/Widget.h"

namespace torvane {

/// A drawing from "assets/ui/*.yaml" (see docs/interface.md), stretched over the widget and sharp at any size. One
/// that has a border is sliced: its corners keep their size.
class Sprite : public Widget {
public:
    /// Which way the drawing is uncovered as `FillAmount` grows. The two radial ways start at the top.
    enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

    Sprite() = default;
    Sprite(std::string_view name, Vec2 size, Color tint = {});

    /// Empty draws a plain rectangle; an unknown name throws `AssetError` when it is first drawn.
    std::string Name;
    Fill Filling = Fill::Rightward;
    float FillAmount = 1;
    /// Repeats the drawing at its own size, from the bottom left.
    bool Tiled = false;
    bool FlipX = false;
    bool FlipY = false;

    static bool Exists(std::string_view name);

    void Describe(Fingerprint& print) const override;
    void Paint(Painter& painter) override;

private:
    void PaintWhole(Painter& painter) const;
    void PaintPlain(Painter& painter, const Rect& rect) const;
    void PaintSector(Painter& painter, float from, float to) const;
};

} // namespace torvane
